#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace com::ravik::ui {

/// A move uses the x and y of its ends, and a fade only their x.
struct TransitionData {
    float time = 0;
    engine::Vec3 from{0};
    engine::Vec3 to{0};
    /// For vertical moves, fading out and the split.
    engine::Ease easeType = engine::kDefaultEase;
    /// For scaling, horizontal moves and fading in.
    engine::Ease ease = engine::kDefaultEase;
};

class IAnimator {
public:
    virtual ~IAnimator() = default;

    virtual void Animate() = 0;
    virtual void Animate(const engine::Action& onComplete) = 0;
    virtual void AnimateReverse() = 0;
    virtual void AnimateReverse(const engine::Action& onComplete) = 0;
};

/// Plays an element's way in and its way out, so that a panel is opened and closed alike whatever
/// the effect. A completion may be empty, and dies with the animator.
class BaseAnimator : public engine::Component, public IAnimator {
public:
    void Animate() override { Animate(nullptr); }
    void Animate(const engine::Action& /*onComplete*/) override {}
    void AnimateReverse() override { AnimateReverse(nullptr); }
    void AnimateReverse(const engine::Action& /*onComplete*/) override {}
    virtual void Stop() {}

    virtual void AfterAnimate() {}
    virtual void AfterReverse() {}

    bool isAnimating = false;
};

}  // namespace com::ravik::ui
