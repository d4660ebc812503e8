#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// What the rules for the last two cards and for the last three have in common.

/// The nine of the led suit, when nobody who plays after me can hold its jack.
Choice NineThatCannotBeCaught(const SeatPicture& me);

/// The third seat takes it that the fourth cannot rob the partner of the trick.
bool PartnerLooksSafeFromThirdSeat(const SeatPicture& me);

/// For the partner's trick: a card that makes our target, or else points that I might lose.
Choice FeedCard(const SeatPicture& me);

}  // namespace com::ravik::cardgames::sendavo::play
