#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// Following a trump lead when no trump is expected after mine.

/// Climbs with a trump that would otherwise be caught, ducks, or wins as cheaply as it can.
Choice takeLeadByPossibleSmallTrumpSuit(const SeatPicture& me);

/// Ducks under the partner's winning trump.
Choice giveLeadToPartner(const SeatPicture& me);

/// Ducks when the opponents' trump cannot be beaten.
Choice playSmallTrumpSuit4thTimeIfPartnerAndPlayerNotGainer(const SeatPicture& me);

}  // namespace com::ravik::cardgames::sendavo::play
