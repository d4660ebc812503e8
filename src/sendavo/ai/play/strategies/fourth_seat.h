#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// Last to play, with the whole trick in view.

/// The two plain cases of a trump that cannot win: under a trump lead, and under a ruff.
Choice playErrorBackUp(const SeatPicture& me);
/// With nothing but trumps, none of which beats the ruff, plays the lowest.
Choice playSmallTrumpSuit4thTimeIfNoOverTrump(const SeatPicture& me);

/// Following suit: whether to take the trick, with which card, or what to add to the partner's.
Choice takeLeadBySuit4thTime(const SeatPicture& me);

}  // namespace com::ravik::cardgames::sendavo::play
