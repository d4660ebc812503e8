/*
 * Runs the animators of the two halves and, where there is a background, a tween that changes its
 * fill. The tween reports back by message name to `OnMessage`, which sets the fill, shows the
 * content once expanded, and runs the kept completion once collapsed.
 */
#include "ui/split_animator.h"

#include "engine/tween/named.h"

namespace com::ravik::ui {
namespace {

// Used for both ways, expanding as well as collapsing.
constexpr const char* kOnCollapseUpdate = "OnCollapseUpdate";
constexpr const char* kOnExpandComplete = "OnExpandComplete";
constexpr const char* kOnCollapseCompete = "OnCollapseCompete";

}  // namespace

void SplitAnimator::Animate(const engine::Action& /*onComplete*/) {
    left->Animate();
    right->Animate();
    if (imgBckground) Fill("expand", expandData, kOnExpandComplete);
}

void SplitAnimator::AnimateReverse(const engine::Action& onComplete) {
    // The tween announces its end by name alone, so the completion is kept here until that message
    // arrives.
    onCompleteCollapseAction = onComplete;
    left->AnimateReverse();
    right->AnimateReverse();
    if (!imgBckground) return;
    // Hidden as the collapse starts; only the end of an expansion shows it again.
    ShowContent(false);
    Fill("collapse", collapseData, kOnCollapseCompete);
}

void SplitAnimator::Stop() { engine::named_tween::Stop(Object()); }

void SplitAnimator::OnMessage(std::string_view name, const engine::MessageValue& value) {
    // Needs no test for a background, since the tween is started only when there is one. The
    // message must carry a float.
    if (name == kOnCollapseUpdate) imgBckground->fillAmount = std::get<float>(value);
    if (name == kOnExpandComplete) ShowContent(true);
    if (name == kOnCollapseCompete) {
        // Runs a copy, since the completion may call `AnimateReverse` and so replace the kept one.
        if (const engine::Action action = onCompleteCollapseAction) action();
    }
}

void SplitAnimator::Fill(const char* tweenName, const TransitionData& data,
                         const char* onComplete) {
    // A fill is a single value, so only the x of each end is used.
    engine::named_tween::ValueTo(Object(), {.name = tweenName,
                                            .from = data.from.x,
                                            .to = data.to.x,
                                            .time = data.time,
                                            .easeType = data.easeType,
                                            .onUpdate = kOnCollapseUpdate,
                                            .onComplete = onComplete});
}

void SplitAnimator::ShowContent(bool isShown) {
    for (const auto& object : toHide) object->SetActive(isShown);
}

}  // namespace com::ravik::ui
