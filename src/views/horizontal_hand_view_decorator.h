#pragma once

#include "views/hand_view_decorator.h"

/// Lays a public hand out in a straight row, whose spacing can follow a width.
class HorizontalHandViewDecorator : public com::ravik::cardgames::views::AbstractHandViewDecorator {
public:
    void Decor(float seconds, float delay) override;
    /// Does nothing at all unless animated.
    void Decor(bool isAnimate, const engine::Action& onComplete) override;

    void Decor(int set, const engine::Handle<engine::GameObject>& onCompleteTarget,
               const std::string& onComplete, bool isAnimate) override;
    void Decor(const engine::Handle<engine::GameObject>& onCompleteTarget,
               const std::string& onComplete, bool isAnimate) override;

    /// From one card to the next; a best fit works it out anew for each layout.
    float spread = 1;
    bool isBestFit = false;
    float width = 10.4F;
    float maxSpread = 1.4F;
    float minSpread = 0.8F;

private:
    void FitSpread();
    /// Around `offset`.
    std::vector<engine::Vec3> RestingRow();
    /// From the hand's origin, with `offset` added to every step.
    std::vector<engine::Vec3> DealtRow();
    void LayRow(float seconds);
    void GatherStack(float seconds, float delay);
    void DealRow(const engine::Action& onComplete);
    void DealStack();
};
