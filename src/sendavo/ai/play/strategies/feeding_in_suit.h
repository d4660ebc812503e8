#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// Following suit with points, on a trick that the partner is going to take.

Choice playTopSuitPointIfPartnerWillGainer(const SeatPicture& me);
/// The same on the partner's ruff, which no card of the led suit can rob.
Choice playSuitPointIfPartnerWillGainerByTrump(const SeatPicture& me);

}  // namespace com::ravik::cardgames::sendavo::play
