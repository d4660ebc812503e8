#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// Following a trump lead.

/// The second and third seats: one strategy for each role in the contract.
Choice playTrumpSuit_2_3(const SeatPicture& me);

Choice playTrumpCardAsBidder_2_3(const SeatPicture& me);
Choice playTrumpSuitAsBidderPartner_2_3(const SeatPicture& me);
Choice playTrumpAsOpponent_2_3(const SeatPicture& me);

}  // namespace com::ravik::cardgames::sendavo::play
