#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// The last trick but one, with the trump shown: the choice is also which card to keep.

/// Who is expected to take the trick.
enum class Gainer { Partner, Opponent1, Opponent2 };

Choice playForLast2Card(const SeatPicture& me);
/// Of my two cards, the one that is of less use in the last trick.
Choice findUseLessCardAmongLastTwoCards(const SeatPicture& me, Gainer gainer);

}  // namespace com::ravik::cardgames::sendavo::play
