#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// The computer's card play begins in `Player::Play`, which asks one of these chains. The
// strategies stand in strategies/, a family to a file, and speak in the terms of terms/.
//
// One chain of strategies for each place in the trick. The first strategy that names a card
// decides, and every chain ends in one that always does. The card need not be a legal one.

Choice playFirstTime(const SeatPicture& me);
Choice playSecondTime(const SeatPicture& me);
Choice playThirdTime(const SeatPicture& me);
Choice playForthTime(const SeatPicture& me);

}  // namespace com::ravik::cardgames::sendavo::play
