/*
 * Plays transitions through two tween systems. Scaling, horizontal moves and fade-ins use fluent
 * tweens, which call back directly; vertical moves and fade-outs use named ones, which report
 * through OnMessage. Animate and AnimateReverse stop what runs, then hand each configured type to
 * Play, which leads through the overload that reads the type's data to the one that starts the
 * tween. Vertical moves, horizontal moves and fade-outs have one completion slot each, so a newer
 * transition of the same kind replaces the older completion.
 */
#include "ui/ui_animator.h"

#include <utility>

#include "engine/tween/fluent.h"
#include "engine/tween/named.h"

namespace com::ravik::ui {
namespace {

using engine::Action;
using engine::Ease;
using engine::Vec2;
using engine::Vec3;
using AnimationType = UIAnimator::AnimationType;

constexpr const char* kOnMoveUpdate = "OnMoveUpdate";
constexpr const char* kOnMoveVertComplete = "OnMoveVertComplete";
constexpr const char* kOnFadeUpdate = "OnFadeUpdate";
constexpr const char* kOnFadeComplete = "OnFadeComplete";

/// The types are declared in pairs of opposites.
AnimationType Opposite(AnimationType type) {
    // Flipping the lowest bit swaps the two of a pair: MoveUp, 2, becomes MoveDown, 3, and back. A
    // new pair therefore has to start at an even value.
    return static_cast<AnimationType>(static_cast<int>(type) ^ 1);
}

/// The slot is emptied first, so that the completion can fill it again.
void RunAndClear(Action& slot) {
    if (const Action action = std::exchange(slot, nullptr)) action();
}

}  // namespace

void UIAnimator::Animate() {
    // Has to come before the loop: inside it, each round would end the tween of the one before,
    // and several types could not run together.
    Stop();
    for (const AnimationType type : Transitions()) Play(type, nullptr);
}

void UIAnimator::AnimateReverse(const Action& onComplete) {
    Stop();
    for (const AnimationType type : Transitions()) Play(Opposite(type), onComplete);
}

// Each call deals with one of the two tween systems, so both are needed. The fade-in has the
// `CanvasGroup` as its target, not the object, which is why it escapes.
void UIAnimator::Stop() {
    engine::named_tween::Stop(Object());
    engine::tween::Kill(Object());
}

std::vector<AnimationType> UIAnimator::Transitions() const {
    return animations.empty() ? std::vector{animType} : animations;
}

void UIAnimator::Play(AnimationType type, const Action& onComplete) {
    switch (type) {
        case AnimationType::ScaleUp: return ScaleUp(onComplete);
        case AnimationType::ScaleDown: return ScaleDown(onComplete);
        case AnimationType::MoveUp: return MoveUp(onComplete);
        case AnimationType::MoveDown: return MoveDown(onComplete);
        case AnimationType::MoveLeft: return MoveLeft(onComplete);
        case AnimationType::MoveRight: return MoveRight(onComplete);
        case AnimationType::FadeIn: return FadeIn(onComplete);
        case AnimationType::FadeOut: return FadeOut(onComplete);
    }
}

void UIAnimator::ScaleUp(const Action& onComplete) {
    ScaleUp(scaleUpData.from, scaleUpData.to, scaleUpData.time, onComplete);
}

void UIAnimator::ScaleDown(const Action& onComplete) {
    ScaleDown(scaleDownData.from, scaleDownData.to, scaleDownData.time, onComplete);
}

void UIAnimator::MoveUp(const Action& onComplete) {
    MoveUp(moveUpData.from, moveUpData.to, moveUpData.time, onComplete);
}

void UIAnimator::MoveDown(const Action& onComplete) {
    MoveDown(moveDownData.from, moveDownData.to, moveDownData.time, onComplete);
}

void UIAnimator::MoveLeft(const Action& onComplete) {
    MoveLeft(moveLeftData.from, moveLeftData.to, moveLeftData.time, onComplete);
}

void UIAnimator::MoveRight(const Action& onComplete) {
    MoveRight(moveRightData.from, moveRightData.to, moveRightData.time, onComplete);
}

void UIAnimator::FadeIn(const Action& onComplete) {
    // Alphas are kept in the x of the data's vectors; the other components are not read.
    FadeIn(fadeInData.from.x, fadeInData.to.x, fadeInData.time, onComplete);
}

void UIAnimator::FadeOut(const Action& onComplete) {
    FadeOut(fadeOutData.from.x, fadeOutData.to.x, fadeOutData.time, onComplete);
}

void UIAnimator::ScaleUp(Vec3 from, Vec3 to, float time, const Action& onComplete) {
    Scale(from, to, time, scaleUpData.ease, onComplete);
}

void UIAnimator::ScaleDown(Vec3 from, Vec3 to, float time, const Action& onComplete) {
    Scale(from, to, time, scaleDownData.ease, onComplete);
}

// Named tweens take `easeType` from the data and fluent ones take `ease`, so setting just one of
// them shapes only some of the transitions.
void UIAnimator::MoveUp(Vec2 from, Vec2 to, float time, const Action& onComplete) {
    MoveVertically(from, to, time, moveUpData.easeType, onComplete);
}

void UIAnimator::MoveDown(Vec2 from, Vec2 to, float time, const Action& onComplete) {
    MoveVertically(from, to, time, moveDownData.easeType, onComplete);
}

void UIAnimator::MoveLeft(Vec2 from, Vec2 to, float time, const Action& onComplete) {
    MoveHorizontally(from, to, time, moveLeftData.ease, onComplete);
}

void UIAnimator::MoveRight(Vec2 from, Vec2 to, float time, const Action& onComplete) {
    MoveHorizontally(from, to, time, moveRightData.ease, onComplete);
}

void UIAnimator::FadeIn(float /*from*/, float to, float time, const Action& onComplete) {
    engine::tween::Fade(Group(), to, time).SetEase(fadeInData.ease).OnComplete(*this, onComplete);
}

void UIAnimator::FadeOut(float from, float to, float time, const Action& onComplete) {
    // Stored even when it is null, so that an earlier fade's completion can't run at the end of
    // this one.
    onCompleteFadeAction = onComplete;
    engine::named_tween::ValueTo(Object(), {.name = Object().name,
                                            .from = from,
                                            .to = to,
                                            .time = time,
                                            .easeType = fadeOutData.easeType,
                                            .onUpdate = kOnFadeUpdate,
                                            .onComplete = kOnFadeComplete});
}

void UIAnimator::Scale(Vec3 from, Vec3 to, float time, Ease ease, const Action& onComplete) {
    // The tween is given just its end, so the start has to be set first.
    Object().localScale = from;
    engine::tween::Scale(Object(), to, time).SetEase(ease).OnComplete(*this, onComplete);
}

void UIAnimator::MoveVertically(Vec2 from, Vec2 to, float time, Ease ease,
                                const Action& onComplete) {
    onCompleteMoveVertAction = onComplete;
    Object().anchoredPosition = from;
    engine::named_tween::ValueTo(Object(), {.name = Object().name,
                                            .from = from,
                                            .to = to,
                                            .time = time,
                                            .easeType = ease,
                                            .onUpdate = kOnMoveUpdate,
                                            .onComplete = kOnMoveVertComplete});
}

void UIAnimator::MoveHorizontally(Vec2 from, Vec2 to, float time, Ease ease,
                                  const Action& onComplete) {
    onCompleteMoveHorzAction = onComplete;
    Object().anchoredPosition = from;
    // The slot is read when the move ends. If two horizontal moves run at once, the first to
    // finish runs the last completion stored, and the other finds the slot empty.
    engine::tween::AnchorMove(Object(), to, time).SetEase(ease).OnComplete(*this, [this] {
        OnMoveHorzComplete();
    });
}

void UIAnimator::OnMessage(std::string_view name, const engine::MessageValue& value) {
    // ValueTo was given Vec2 ends for moves and float ends for fades, and the type asked for here
    // must match, since std::get throws on another.
    if (name == kOnMoveUpdate) OnMoveUpdate(std::get<Vec2>(value));
    if (name == kOnMoveVertComplete) OnMoveVertComplete();
    if (name == kOnFadeUpdate) OnFadeUpdate(std::get<float>(value));
    if (name == kOnFadeComplete) OnFadeComplete();
}

void UIAnimator::OnMoveUpdate(Vec2 position) { Object().anchoredPosition = position; }

void UIAnimator::OnMoveVertComplete() { RunAndClear(onCompleteMoveVertAction); }

void UIAnimator::OnMoveHorzComplete() { RunAndClear(onCompleteMoveHorzAction); }

void UIAnimator::OnFadeUpdate(float alpha) { Group().alpha = alpha; }

void UIAnimator::OnFadeComplete() {
    // Applies just when `animations` has one entry: a named tween still counted on the object then
    // means that the fade was overtaken, and its completion is dropped unrun. With an empty list
    // or several entries it runs regardless.
    const bool isOvertaken = animations.size() == 1 && engine::named_tween::Count(Object()) > 0;
    if (isOvertaken) onCompleteFadeAction = nullptr;
    RunAndClear(onCompleteFadeAction);
}

engine::CanvasGroup& UIAnimator::Group() {
    // Looked up on first use and kept for later fades.
    if (!cg) cg = Object().GetComponent<engine::CanvasGroup>();
    return *cg;
}

}  // namespace com::ravik::ui
