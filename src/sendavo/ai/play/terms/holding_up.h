#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// When to keep the best card of the led suit for a richer trick, in whichever seat.

/// Enough trumps are gone that a side suit is unlikely to be ruffed.
bool TrumpsAreWellDrawn(const SeatPicture& me);

/// The led suit is guessed to be the trump, and the bid is high enough to rest on its pair.
bool BidPointsToTrumpPair(const SeatPicture& me);
/// The led suit is fresh and guessed to be the trump: a draw decides, by how high the bid is.
bool HoldsUpOnAHunch(const SeatPicture& me);

/// The bidder plays just before me, and its partner is out of the led suit.
bool SitsOverBiddersSuit(const SeatPicture& me);
/// A defender plays the jack when it has nothing left to catch, and keeps it over the bidder.
Ruling DefendWithTheJack(const SeatPicture& me);

}  // namespace com::ravik::cardgames::sendavo::play
