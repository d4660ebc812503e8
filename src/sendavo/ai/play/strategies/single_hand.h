#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// Play without a trump, when one seat must take every trick alone.

/// A defender may be left without an answer, and then plays as in any other round.
Choice playForSingleHand(const SeatPicture& me);

// A defender's discards, which keep whatever might stop a suit.

/// From a suit that nobody else holds.
Choice playUseLessType(const SeatPicture& me);
/// From a suit that has a card to spare beside its stopper.
Choice playSmallTypeKeepingLead(const SeatPicture& me);
/// From a short suit that stops nothing.
Choice playUseLessCard(const SeatPicture& me);

}  // namespace com::ravik::cardgames::sendavo::play
