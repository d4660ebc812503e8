#pragma once

#include "engine/scene/component.h"
#include "ui/base_animator.h"

namespace com::ravik::ui {

/// Opens and closes its object, at once or through an animator. While it is closing, the controls
/// on and below its object take no press. A completion may be empty, and dies with the pop-up.
class BasePopupView : public engine::Component {
public:
    virtual void Open();
    /// Leaves the animator alone.
    virtual void OpenImmediate();
    virtual void Close();
    /// With an animator the completion runs just before the pop-up is hidden, else just after.
    virtual void Close(const engine::Action& onComplete);
    virtual void CloseImmediate();
    virtual void CloseImmediate(const engine::Action& onComplete);
    virtual void AutoClose(float wait, const engine::Action& onComplete);
    virtual void AutoClose(const engine::Action& onComplete);
    virtual void OpenAndClose(float waitToClose, const engine::Action& onClose);

    bool IsVisible() const;
    void StopAutoClose();

    int id = 0;
    /// Optional.
    engine::Handle<BaseAnimator> animator;
    bool isAutoClose = false;
    float timeWaitToClose = 0;

private:
    void Activate();
    void AnimateIn();
    void Deactivate();
    void TakePresses(bool takesPresses);

    engine::Action onCompleteAction;
    engine::RoutineId crAutoClose{};
};

}  // namespace com::ravik::ui
