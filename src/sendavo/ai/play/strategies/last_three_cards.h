#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// The last tricks before the final two, with the trump shown.

/// Only a strong player counts this far ahead.
Choice playForLast3Card(const SeatPicture& me);
/// Takes stock of the trumps, and never names a card.
Choice playForLast4Card(const SeatPicture& me);

}  // namespace com::ravik::cardgames::sendavo::play
