/*
 * A fader with a separate range, duration and completion for each way, driven by `Update` and
 * sharing one clock and one direction between fades and waits.
 */
#pragma once

#include "engine/widgets/widget.h"
#include "ui/base_animator.h"

namespace com::ravik::ui {

/// Pulses the `CanvasGroup` of its object: after a delay it fades in, waits, fades out and waits.
class FadeInOut : public BaseAnimator {
public:
    void FadeIn() { Begin(Direction::In); }
    void FadeOut() { Begin(Direction::Out); }
    using BaseAnimator::Animate;
    using BaseAnimator::AnimateReverse;
    void Animate(const engine::Action& onComplete) override;
    void AnimateReverse(const engine::Action& onComplete) override;
    /// The next fade waits out the whole start delay again.
    void Stop() override;
    // The time and direction are kept, but the next `FadeIn` or `FadeOut` starts its fade from the
    // beginning.
    void Pause() { isPaused = true; }
    // The object must have a `CanvasGroup`, which is looked up on the first call and kept.
    void SetValueTo(float alpha);

    void FadeInComplete();
    void FadeOutComplete();
    float GetTime() const { return DeltaTime(); }

    float timeFadeIn = 1;
    float timeFadeOut = 1;
    float timeWaitTransition = 2;
    float fadeInTo = 1;
    float fadeOutTo = 0;
    float fadeInFrom = 0;
    float fadeOutFrom = 1;
    // When false, the fader rests after one fade until another is begun.
    bool isLoop = true;
    // Read in `Start` and in `Stop`, so a change made later does not affect a delay already
    // running.
    float timeStartDelay = 3;

private:
    enum class Direction { Out = -1, Waiting = 0, In = 1 };

    void Start() override { delayTime = timeStartDelay; }
    void Update() override;

    void Begin(Direction way);
    void Fade(float from, float to, float duration);
    void WaitBetweenFades();
    void AskForNextFrame() const;

    engine::Handle<engine::CanvasGroup> canvasGroup;
    // Time spent in the current fade or, between fades, in the wait.
    float currentTime = 0;
    Direction direction = Direction::Waiting;
    Direction prevDirection = Direction::Waiting;
    bool isPaused = true;
    float delayTime = 0;
    // Kept after it has run, so a looping fader runs it again after later fades in.
    engine::Action onCompleteFadeInAction;
    engine::Action onCompleteFadeOutAction;
};

}  // namespace com::ravik::ui
