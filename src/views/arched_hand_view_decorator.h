#pragma once

#include "views/hand_view_decorator.h"

namespace com::ravik::cardgames::views {

/// Fans a public hand out on an arc.
class ArchedHandViewDecorator : public AbstractHandViewDecorator {
public:
    void Decor(float seconds, float delay) override;
    /// Throws `engine::NotImplementedError`.
    void Decor(bool isAnimate, const engine::Action& onComplete) override;

    void Decor(int set, const engine::Handle<engine::GameObject>& onCompleteTarget,
               const std::string& onComplete, bool isAnimate) override;
    void Decor(const engine::Handle<engine::GameObject>& onCompleteTarget,
               const std::string& onComplete, bool isAnimate) override;

    float radius = 33.5F;
    float radiusFor2 = 15;
    float spread = 1.5F;
    float angleOffset = 0;

private:
    void OnValidate() override;

    float FanWidth() const;
    /// The cards' poses on a circle of that radius, from one end of a chord to the other.
    std::vector<layout::Pose> Arc(float circleRadius, float chord, float zStep) const;
    /// Flies a private hand to its origin, from that card on, and hides it there.
    void Gather(int first, float seconds, float delay) const;
};

}  // namespace com::ravik::cardgames::views
