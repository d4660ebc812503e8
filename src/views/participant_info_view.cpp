/*
 * Shows and hides the label of a double or redouble call, which ShowCall shrinks before making it
 * visible, so that the animator can scale it up and then move it, and which
 * HideDoubleRedoubleImmediate puts back to its starting scale and place.
 */
#include "views/participant_info_view.h"

namespace {

constexpr engine::Vec3 kShrunk{0, 0, 1};

}  // namespace

void ParticipantInfoView::ShowCall(const std::string& call) {
    tlDoubleRedouble->Object().localScale = kShrunk;
    tlDoubleRedouble->SetVisible(true);
    tlDoubleRedouble->SetLabelText(call);

    // The completion dies with the animator, which need not die with the badge.
    auto& animator = CallAnimator();
    animator.ScaleUp([&animator, isSideways = isTop] {
        isSideways ? animator.MoveRight(nullptr) : animator.MoveUp(nullptr);
    });
}

void ParticipantInfoView::HideDoubleRedoubleImmediate() {
    engine::GameObject& label = tlDoubleRedouble->Object();
    label.localScale = kShrunk;
    // The animation has moved the label, so it goes back to its origin for the next call to start
    // from there.
    label.SetLocalPosition(engine::Vec3{0});
    tlDoubleRedouble->SetVisible(false);
}

com::ravik::ui::UIAnimator& ParticipantInfoView::CallAnimator() {
    // The lookup runs once and its result is kept for later calls.
    if (!animDoubleRedouble) {
        animDoubleRedouble = tlDoubleRedouble->Object().GetComponent<com::ravik::ui::UIAnimator>();
    }
    return *animDoubleRedouble;
}
