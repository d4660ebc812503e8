/*
 * Shows and hides a pop-up's object, either at once or by running the animator in reverse and
 * hiding the object from its completion. Opening can schedule a timed close, which goes through
 * the virtual `Close`. The timed close and the animated one keep their completion in the same
 * `onCompleteAction`, so the later one replaces the earlier.
 */
#include "ui/base_popup_view.h"

#include <utility>

#include "engine/widgets/widget.h"

namespace com::ravik::ui {

using engine::Action;

void BasePopupView::Open() {
    AnimateIn();
    if (isAutoClose) AutoClose(timeWaitToClose, nullptr);
}

void BasePopupView::OpenImmediate() {
    Activate();
    if (isAutoClose) AutoClose(timeWaitToClose, nullptr);
}

void BasePopupView::Close() { Close(nullptr); }

void BasePopupView::Close(const Action& onComplete) {
    if (!animator) {
        Deactivate();
        if (onComplete) onComplete();
        return;
    }
    TakePresses(false);
    animator->Stop();
    // The completion may destroy the pop-up, so the handle is tested again before the object is
    // hidden.
    onCompleteAction = [self = engine::Handle<BasePopupView>{*this}, onComplete] {
        if (self && onComplete) engine::Guarded(onComplete);
        if (self) self->Deactivate();
    };
    animator->AnimateReverse(onCompleteAction);
}

void BasePopupView::CloseImmediate() { CloseImmediate(nullptr); }

void BasePopupView::CloseImmediate(const Action& onComplete) {
    if (animator) animator->Stop();
    StopAutoClose();
    Deactivate();
    if (onComplete) onComplete();
}

void BasePopupView::AutoClose(float wait, const Action& onComplete) {
    onCompleteAction = onComplete;
    crAutoClose = Invoke(wait, [this] {
        engine::Log("AutoClose Complete");
        // A copy, since closing and the completion itself may both replace the kept one.
        Close(Action{onCompleteAction});
    });
}

void BasePopupView::AutoClose(const Action& onComplete) { AutoClose(timeWaitToClose, onComplete); }

void BasePopupView::OpenAndClose(float waitToClose, const Action& onClose) {
    AnimateIn();
    AutoClose(waitToClose, onClose);
}

bool BasePopupView::IsVisible() const { return Object().IsActiveSelf(); }

// The kept id is cleared before the routine is stopped, so a second call passes only an empty one.
void BasePopupView::StopAutoClose() { StopRoutine(std::exchange(crAutoClose, {})); }

void BasePopupView::Activate() {
    TakePresses(true);
    Object().SetActive(true);
}

void BasePopupView::AnimateIn() {
    if (animator) animator->Stop();
    Activate();
    if (animator) animator->Animate();
}

void BasePopupView::Deactivate() {
    Object().SetActive(false);
    // Presses are let through again once hidden, so that the object also responds if something
    // other than `Activate` shows it.
    TakePresses(true);
}

void BasePopupView::TakePresses(bool takesPresses) {
    auto* group = Object().GetComponent<engine::CanvasGroup>();
    // A group is added only to block presses; where there is none, nothing has been blocked and
    // there is nothing to undo.
    if (!group && !takesPresses) group = &Object().AddComponent<engine::CanvasGroup>();
    if (group) group->interactable = takesPresses;
}

}  // namespace com::ravik::ui
