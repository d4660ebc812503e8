#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// Throwing points from another suit on a trick that the partner is going to take.

/// A card that brings us to our target.
Choice checkTargetPointIfSuitNotAvailable(const SeatPicture& me);

/// A lone nine that its jack would catch, or else a top card that I can do without.
Choice playTopPointIfPartnerWillGainer(const SeatPicture& me);
Choice playSingle9(const SeatPicture& me);
Choice findUseLessTopPoint(const SeatPicture& me);
/// The points of a master whose place my next card takes; -1 when the suit has none.
int findUseLessPointOfType(const Suit& suit);

/// A point from a suit that is long enough to spare it.
Choice givePartnerNonSuitSmallPoint(const SeatPicture& me);
/// The points of that card; -1 when the suit has none.
int findUseLessSmallPointOfType(const SeatPicture& me, const Suit& suit);

/// Where the cheapest card comes from a doubleton with the nine, gives its top card instead.
Choice checkMinCardValidity(const SeatPicture& me, Choice selected);

// Not used by any strategy yet.
bool shouldBidderGivePointToPartner();

}  // namespace com::ravik::cardgames::sendavo::play
