#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

/// Second or third to play, holding the best card of the led suit as its jack or nine: whether to
/// take the trick with it or to hold it up.
Choice playSuit2ndAnd3rdTime(const SeatPicture& me);

}  // namespace com::ravik::cardgames::sendavo::play
