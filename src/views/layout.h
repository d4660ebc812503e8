#pragma once

#include <vector>

#include "views/card_view.h"

namespace com::ravik::cardgames::views {

class HandView;

/// The measures and steps that all ways of laying cards out share.
namespace layout {

/// How long cards wait before they set off for their places.
inline constexpr float kStartDelay = 0.125F;
/// Each card of a private hand takes this much longer to arrive than the one before it.
inline constexpr float kStagger = 0.02F;
/// Each card of a public hand lies this much nearer than the one before it.
inline constexpr float kDepthStep = 0.2F;

struct Pose {
    engine::Vec3 position{0};
    float degrees = 0;
};

/// The x of the first card in a row that is centred on 0.
inline float RowStart(int count, float gap) { return -0.5F * gap * static_cast<float>(count - 1); }
std::vector<engine::Vec3> Row(int count, engine::Vec3 first, engine::Vec3 step);
/// The position in the hand at which the cards of that set of a deal begin.
inline int FirstOfSet(int set) { return set == 1 ? 0 : 4; }

// Each of these prepares the hand's card at that position, and returns it.

/// Shown, numbered, sorted and touchable.
CardView& Offer(const HandView& hand, int index);
/// The same, and face up.
CardView& OfferFaceUp(const HandView& hand, int index);
/// Shown, sorted and out of reach, as a private hand's card is on its way to the seat.
CardView& Withhold(const HandView& hand, int index);

/// Hides a private hand at its origin at once.
void StowAway(const HandView& hand);

// Tweens at a steady speed.

engine::Tween Slide(CardView& card, engine::Vec3 place, float seconds, float delay);
/// Straightens the card at once, and slides it while it takes its rest scale. Returns the slide.
engine::Tween Glide(CardView& card, engine::Vec3 place, float seconds, float delay);
void ScaleToRest(CardView& card, float seconds, float delay);
void Straighten(CardView& card, float seconds, float delay);

}  // namespace layout
}  // namespace com::ravik::cardgames::views
