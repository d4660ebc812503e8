#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// Getting off play cheaply: small leads, and the last resorts of every chain.

/// Opens a fresh suit with a small card, in search of the partner's jack.
Choice playSmallSuitToSkipRepeatSuit(const SeatPicture& me);

/// The card worth the fewest points; a draw settles ties between suits.
Choice minPointCard(const SeatPicture& me);

/// Once no pair can count any more, leads the top of a pointless suit in place of its bottom.
Choice checkMinCardValidityFirstTimePlaying(const SeatPicture& me, Choice selected);

/// The lowest card of my longest suit. Always names a card.
Choice minOfmaxCards(const SeatPicture& me);

}  // namespace com::ravik::cardgames::sendavo::play
