/*
 * Works out a pose on a circle for each active card and places the cards there at once or by
 * tween. A hand that isn't public is stowed or gathered at its origin instead. The Decor overloads
 * choose radius, chord and depth step, Arc turns these into poses, and PlaceAtOnce or TweenToPoses
 * applies them.
 */
#include "views/arched_hand_view_decorator.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/base/errors.h"
#include "views/hand_view.h"

namespace com::ravik::cardgames::views {
namespace {

constexpr float kLeastSpread = 0.1F;

void PlaceAtOnce(const HandView& hand, const std::vector<layout::Pose>& poses) {
    for (int i = 0; i < hand.ActiveCardsCount(); ++i) {
        layout::OfferFaceUp(hand, i).PlaceAt(poses[i].position, poses[i].degrees);
    }
}

}  // namespace

void ArchedHandViewDecorator::Decor(float seconds, float delay) {
    if (!handView->isPublic) {
        if (seconds == 0) return layout::StowAway(*handView);
        engine::Log("ArchedHandViewDecorator->Decor");
        return Gather(0, seconds, delay);
    }
    const float zStep = offset.z + layout::kDepthStep;
    // With the default values, two cards stand 1.5 apart on a circle of radius 15.
    const auto poses = handView->ActiveCardsCount() == 2 ? Arc(radiusFor2, spread, zStep)
                                                         : Arc(radius, FanWidth(), zStep);
    seconds == 0 ? PlaceAtOnce(*handView, poses) : TweenToPoses(poses, seconds);
}

void ArchedHandViewDecorator::Decor(bool /*isAnimate*/, const engine::Action& /*onComplete*/) {
    throw engine::NotImplementedError("Dealing an arched hand with a completion");
}

void ArchedHandViewDecorator::Decor(int set,
                                    const engine::Handle<engine::GameObject>& onCompleteTarget,
                                    const std::string& onComplete, bool isAnimate) {
    // A hand that isn't public stays as it is when not animated. The completion is passed on by
    // the animated public path alone, with the set as its value.
    if (!handView->isPublic) {
        if (isAnimate) Gather(layout::FirstOfSet(set), time, layout::kStartDelay);
    } else if (isAnimate) {
        TweenToPoses(Arc(radius, FanWidth(), layout::kDepthStep), time,
                     {onComplete, onCompleteTarget, set});
    } else {
        // There is one gap fewer than cards: 5 cards at a spread of 1.5 give a chord of 6.
        const float chord = spread * static_cast<float>(handView->ActiveCardsCount() - 1);
        PlaceAtOnce(*handView, Arc(radius, chord, layout::kDepthStep));
    }
}

void ArchedHandViewDecorator::Decor(const engine::Handle<engine::GameObject>& onCompleteTarget,
                                    const std::string& onComplete, bool isAnimate) {
    Decor(2, onCompleteTarget, onComplete, isAnimate);
}

void ArchedHandViewDecorator::OnValidate() {
    // Done before the layout, which reads the spread.
    spread = std::max(spread, kLeastSpread);
    Decor(0.0F, 0.0F);
}

float ArchedHandViewDecorator::FanWidth() const {
    return spread * static_cast<float>(handView->ActiveCardsCount()) - 1;
}

std::vector<layout::Pose> ArchedHandViewDecorator::Arc(float circleRadius, float chord,
                                                       float zStep) const {
    const int count = handView->ActiveCardsCount();
    // A single card has no gap, and the step below would divide by zero.
    if (count <= 1) return std::vector<layout::Pose>(count, {.position = offset});

    // A chord that is longer than the circle is wide gives a half circle.
    const float half = glm::degrees(std::asin(std::clamp(chord / (2 * circleRadius), -1.0F, 1.0F)));
    const float step = 2 * half / static_cast<float>(count - 1);
    std::vector<layout::Pose> poses(count);
    for (int i = 0; i < count; ++i) {
        // With a radius of 33.5, a chord of 6 and no angle offset, `half` is about 5.1 degrees, so
        // 5 cards turn by 5.1, 2.6, 0, -2.6 and -5.1. The first lands at 3 below the offset's x
        // and the last at 3 above it, both about 0.14 lower than the middle one.
        const float degrees = half + angleOffset - step * static_cast<float>(i);
        const float angle = glm::radians(degrees);
        poses[i] = {
            {offset.x - circleRadius * std::sin(angle),
             offset.y - circleRadius * (1 - std::cos(angle)), -zStep * static_cast<float>(i)},
            degrees};
    }
    return poses;
}

void ArchedHandViewDecorator::Gather(int first, float seconds, float delay) const {
    for (int i = first; i < handView->ActiveCardsCount(); ++i) {
        // CardView reads this value as a Vec3, so the type has to stay the same.
        TweenToOrigin(i, seconds, delay,
                      {.name = CardView::kRotateAndHide, .value = engine::Vec3{0}});
    }
}

}  // namespace com::ravik::cardgames::views
