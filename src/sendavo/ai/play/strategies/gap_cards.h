#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// Passing up a cheap ruff to throw a card from a short suit, which makes a void for later.

Choice skipTrumpPlayGapCard(const SeatPicture& me);
/// Keeps the card, or gives kNoCard when throwing it would cost too much.
Choice checkGapCardValidity(const SeatPicture& me, Choice selected);

Choice getSingleGapCard(const SeatPicture& me);
/// The higher or lower card of a doubleton without the jack and the nine.
Choice getOneOfTwoCards(const SeatPicture& me, bool max);

}  // namespace com::ravik::cardgames::sendavo::play
