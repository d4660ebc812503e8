/*
 * Runs a fade frame by frame, adding the frame time to `currentTime` and writing an alpha to the
 * `CanvasGroup`. `Begin` sets the direction, and `Update` then works through the start delay, the
 * fade and, when looping, the wait. A finished fade leaves its direction in `prevDirection`, from
 * which the wait picks the opposite one.
 */
#include "ui/fade_in_out.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/runtime.h"

namespace com::ravik::ui {

void FadeInOut::Animate(const engine::Action& onComplete) {
    onCompleteFadeInAction = onComplete;
    FadeIn();
}

void FadeInOut::AnimateReverse(const engine::Action& onComplete) {
    onCompleteFadeOutAction = onComplete;
    FadeOut();
}

void FadeInOut::Stop() {
    // The alpha stays where it is, and no completion runs.
    isPaused = true;
    currentTime = 0;
    direction = Direction::Waiting;
    delayTime = timeStartDelay;
}

void FadeInOut::SetValueTo(float alpha) {
    if (!canvasGroup) canvasGroup = Object().GetComponent<engine::CanvasGroup>();
    canvasGroup->alpha = alpha;
}

// Each runs a copy, which the completion may replace.
void FadeInOut::FadeInComplete() {
    if (const engine::Action action = onCompleteFadeInAction) action();
}

void FadeInOut::FadeOutComplete() {
    if (const engine::Action action = onCompleteFadeOutAction) action();
}

void FadeInOut::Update() {
    if (isPaused) return;
    if (delayTime > 0) {
        delayTime -= GetTime();
    } else if (direction == Direction::In) {
        Fade(fadeInFrom, fadeInTo, timeFadeIn);
    } else if (direction == Direction::Out) {
        Fade(fadeOutFrom, fadeOutTo, timeFadeOut);
    } else if (isLoop) {
        WaitBetweenFades();
    }
    AskForNextFrame();
}

void FadeInOut::Begin(Direction way) {
    currentTime = 0;
    direction = way;
    isPaused = false;
    // A paused `Update` returns before it asks for another frame, so the request has to come from
    // here.
    GetRuntime().KeepAwake();
}

void FadeInOut::Fade(float from, float to, float duration) {
    currentTime += GetTime();
    // From the full duration on, the end value is taken directly, so a duration of 0 never
    // divides.
    const float alpha = currentTime < duration ? std::lerp(from, to, currentTime / duration) : to;
    const bool isIn = direction == Direction::In;
    // The alpha decides the end, not the time, so a fade whose two ends are equal completes on its
    // first frame.
    if (isIn ? alpha < to : alpha > to) return SetValueTo(alpha);

    currentTime = 0;
    // The state is reset before the completion runs, so that a fade begun by the completion is not
    // overwritten. The completion may also destroy the object, hence the `IsAlive` test.
    prevDirection = std::exchange(direction, Direction::Waiting);
    isIn ? FadeInComplete() : FadeOutComplete();
    if (IsAlive()) SetValueTo(to);
}

void FadeInOut::WaitBetweenFades() {
    currentTime += GetTime();
    if (currentTime < timeWaitTransition) return;
    currentTime = 0;
    direction = prevDirection == Direction::In ? Direction::Out : Direction::In;
    prevDirection = Direction::Waiting;
}

void FadeInOut::AskForNextFrame() const {
    // Tests in the same order as `Update`. A delay or a wait passes on the time it has left, and a
    // resting fader that does not loop asks for nothing.
    if (delayTime > 0) {
        GetRuntime().KeepAwake(delayTime);
    } else if (direction != Direction::Waiting) {
        GetRuntime().KeepAwake();
    } else if (isLoop) {
        GetRuntime().KeepAwake(std::max(0.0F, timeWaitTransition - currentTime));
    }
}

}  // namespace com::ravik::ui
