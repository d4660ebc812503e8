#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// Whether to lead a trump, and which: one strategy for each role in the contract.

Choice playTrumpSuitFirst(const SeatPicture& me);

Choice playTrumpCardAsBidder(const SeatPicture& me);
Choice playTrumpSuitAsBidderPartner(const SeatPicture& me);
Choice playTrumpAsOpponent(const SeatPicture& me);

/// With a long suit to protect and the trump hidden, leads a short suit in the hope that it is
/// the trump.
Choice findPredictAbleTrump(const SeatPicture& me);

}  // namespace com::ravik::cardgames::sendavo::play
