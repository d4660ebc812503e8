#pragma once

#include <vector>

#include "engine/widgets/image.h"
#include "ui/base_animator.h"

namespace com::ravik::ui {

/// Parts two halves while a background fills the room between them.
class SplitAnimator : public BaseAnimator {
public:
    using BaseAnimator::Animate;
    using BaseAnimator::AnimateReverse;
    /// The completion is not used.
    void Animate(const engine::Action& onComplete) override;
    void AnimateReverse(const engine::Action& onComplete) override;
    void Stop() override;

    TransitionData collapseData;
    TransitionData expandData;
    engine::Handle<BaseAnimator> left;
    engine::Handle<BaseAnimator> right;
    /// Optional.
    engine::Handle<engine::Image> imgBckground;
    /// Shown only while it is fully expanded.
    std::vector<engine::Handle<engine::GameObject>> toHide;

private:
    void OnMessage(std::string_view name, const engine::MessageValue& value) override;

    void Fill(const char* tweenName, const TransitionData& data, const char* onComplete);
    void ShowContent(bool isShown);

    engine::Action onCompleteCollapseAction;
};

}  // namespace com::ravik::ui
