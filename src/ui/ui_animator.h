#pragma once

#include <vector>

#include "engine/widgets/widget.h"
#include "ui/base_animator.h"

namespace com::ravik::ui {

/// Scales, moves or fades its object; the way out is the opposite transition, with its own data.
/// Fading needs a `CanvasGroup` on the object. `Animate` with a completion plays nothing.
class UIAnimator : public BaseAnimator {
public:
    enum class AnimationType {
        ScaleUp,
        ScaleDown,
        MoveUp,
        MoveDown,
        MoveLeft,
        MoveRight,
        FadeIn,
        FadeOut,
    };

    using BaseAnimator::Animate;
    using BaseAnimator::AnimateReverse;
    void Animate() override;
    /// With several `animations`, the completion can run once for each kind of transition.
    void AnimateReverse(const engine::Action& onComplete) override;
    /// A fade-in goes on.
    void Stop() override;
    void SetAnimation(AnimationType type) { animType = type; }

    void ScaleUp(const engine::Action& onComplete);
    void ScaleDown(const engine::Action& onComplete);
    void MoveUp(const engine::Action& onComplete);
    void MoveDown(const engine::Action& onComplete);
    void MoveLeft(const engine::Action& onComplete);
    void MoveRight(const engine::Action& onComplete);
    /// From the alpha that it finds.
    void FadeIn(const engine::Action& onComplete);
    void FadeOut(const engine::Action& onComplete);

    // The same, taking only the ease from their data.
    void ScaleUp(engine::Vec3 from, engine::Vec3 to, float time, const engine::Action& onComplete);
    void ScaleDown(engine::Vec3 from, engine::Vec3 to, float time,
                   const engine::Action& onComplete);
    void MoveUp(engine::Vec2 from, engine::Vec2 to, float time, const engine::Action& onComplete);
    void MoveDown(engine::Vec2 from, engine::Vec2 to, float time, const engine::Action& onComplete);
    void MoveLeft(engine::Vec2 from, engine::Vec2 to, float time, const engine::Action& onComplete);
    void MoveRight(engine::Vec2 from, engine::Vec2 to, float time,
                   const engine::Action& onComplete);
    void FadeIn(float from, float to, float time, const engine::Action& onComplete);
    void FadeOut(float from, float to, float time, const engine::Action& onComplete);

    TransitionData scaleUpData;
    TransitionData scaleDownData;
    TransitionData moveUpData;
    TransitionData moveDownData;
    TransitionData moveLeftData;
    TransitionData moveRightData;
    TransitionData fadeInData;
    TransitionData fadeOutData;
    AnimationType animType = AnimationType::MoveUp;
    /// When there are any, they play together in place of `animType`.
    std::vector<AnimationType> animations;

private:
    void OnMessage(std::string_view name, const engine::MessageValue& value) override;

    std::vector<AnimationType> Transitions() const;
    void Play(AnimationType type, const engine::Action& onComplete);
    void Scale(engine::Vec3 from, engine::Vec3 to, float time, engine::Ease ease,
               const engine::Action& onComplete);
    void MoveVertically(engine::Vec2 from, engine::Vec2 to, float time, engine::Ease ease,
                        const engine::Action& onComplete);
    void MoveHorizontally(engine::Vec2 from, engine::Vec2 to, float time, engine::Ease ease,
                          const engine::Action& onComplete);
    void OnMoveUpdate(engine::Vec2 position);
    void OnMoveVertComplete();
    void OnMoveHorzComplete();
    void OnFadeUpdate(float alpha);
    void OnFadeComplete();
    engine::CanvasGroup& Group();

    engine::Action onCompleteMoveVertAction;
    engine::Action onCompleteMoveHorzAction;
    engine::Action onCompleteFadeAction;
    engine::Handle<engine::CanvasGroup> cg;
};

}  // namespace com::ravik::ui
