#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// Following suit with a boss card, or with a master that costs no points.

Choice playJackOfType(const SeatPicture& me);
Choice play9OfType(const SeatPicture& me);
Choice playAOfType(const SeatPicture& me);
Choice play10OfType(const SeatPicture& me);
Choice takeLeadBySmallSuitCard(const SeatPicture& me);

// Whether the boss card's points would go to our side.

bool shouldPlayJack(const SeatPicture& me);
bool shouldPlay9(const SeatPicture& me);
bool shouldPlayA(const SeatPicture& me);
bool shouldPlayJackIfPartnerTrumped(const SeatPicture& me);
bool shouldPlay9IfPartnerTrumped(const SeatPicture& me);

}  // namespace com::ravik::cardgames::sendavo::play
