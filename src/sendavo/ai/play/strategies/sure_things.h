#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// Plays that the count of the cards or of the points makes safe.

/// Asked first in every seat but the lead: the next two strategies, in their order.
Choice playSomeConstantCase(const SeatPicture& me);
/// Ruffs high when this trick and my master trumps make our target.
Choice trumpWithLeadTrumpCardToMeetTargetPoint(const SeatPicture& me);
/// With the last trumps and one loser, throws the loser on a trick that we can afford.
Choice skipOneSmallCardIfOtherAreLeadCard(const SeatPicture& me);

/// Ruffs in when the rest of my hand takes every trick. The bidder shows its trump for that.
Choice trumpWithLeadOrSmallTrumpCardToGetAllLead(const SeatPicture& me);

}  // namespace com::ravik::cardgames::sendavo::play
