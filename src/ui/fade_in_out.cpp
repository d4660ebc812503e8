#include "ui/fade_in_out.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/runtime.h"

namespace com::ravik::ui {

void FadeInOut::Animate(const engine::Action& onComplete) {
    onCompleteFadeInAction_ = onComplete;
    FadeIn();
}

void FadeInOut::AnimateReverse(const engine::Action& onComplete) {
    onCompleteFadeOutAction_ = onComplete;
    FadeOut();
}

void FadeInOut::Stop() {
    isPaused_ = true;
    currentTime_ = 0;
    direction_ = Direction::Waiting;
    delayTime_ = timeStartDelay;
}

void FadeInOut::SetValueTo(float alpha) {
    if (!canvasGroup_) canvasGroup_ = Object().GetComponent<engine::CanvasGroup>();
    canvasGroup_->alpha = alpha;
}

// Each runs a copy, which the completion may replace.
void FadeInOut::FadeInComplete() {
    if (const engine::Action action = onCompleteFadeInAction_) action();
}

void FadeInOut::FadeOutComplete() {
    if (const engine::Action action = onCompleteFadeOutAction_) action();
}

void FadeInOut::Update() {
    if (isPaused_) return;
    if (delayTime_ > 0) {
        delayTime_ -= GetTime();
    } else if (direction_ == Direction::In) {
        Fade(fadeInFrom, fadeInTo, timeFadeIn);
    } else if (direction_ == Direction::Out) {
        Fade(fadeOutFrom, fadeOutTo, timeFadeOut);
    } else if (isLoop) {
        WaitBetweenFades();
    }
    AskForNextFrame();
}

void FadeInOut::Begin(Direction direction) {
    currentTime_ = 0;
    direction_ = direction;
    isPaused_ = false;
    GetRuntime().KeepAwake();
}

void FadeInOut::Fade(float from, float to, float duration) {
    currentTime_ += GetTime();
    const float alpha = currentTime_ < duration ? std::lerp(from, to, currentTime_ / duration) : to;
    const bool isIn = direction_ == Direction::In;
    if (isIn ? alpha < to : alpha > to) return SetValueTo(alpha);

    currentTime_ = 0;
    prevDirection_ = std::exchange(direction_, Direction::Waiting);
    isIn ? FadeInComplete() : FadeOutComplete();
    if (IsAlive()) SetValueTo(to);
}

void FadeInOut::WaitBetweenFades() {
    currentTime_ += GetTime();
    if (currentTime_ < timeWaitTransition) return;
    currentTime_ = 0;
    direction_ = prevDirection_ == Direction::In ? Direction::Out : Direction::In;
    prevDirection_ = Direction::Waiting;
}

void FadeInOut::AskForNextFrame() const {
    if (delayTime_ > 0) {
        GetRuntime().KeepAwake(delayTime_);
    } else if (direction_ != Direction::Waiting) {
        GetRuntime().KeepAwake();
    } else if (isLoop) {
        GetRuntime().KeepAwake(std::max(0.0F, timeWaitTransition - currentTime_));
    }
}

}  // namespace com::ravik::ui
