#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// Leading a boss card: a jack, or the nine, ace or ten once all above it are in finished tricks.

Choice playJack(const SeatPicture& me);
Choice play9(const SeatPicture& me);
Choice playA(const SeatPicture& me);
Choice play10(const SeatPicture& me);

/// Cashes a side master once the opponents can no longer ruff it.
Choice takeLeadWhenOpponentHaveNotTrump(const SeatPicture& me);

// Whether the boss card of a suit is worth leading now.

bool shouldPlayJackFirstTime(const SeatPicture& me, const Suit& suit);
bool shouldPlay9FirstTime(const SeatPicture& me, const Suit& suit);
bool shouldPlayAFirstTime(const SeatPicture& me, const Suit& suit);
bool shouldPlay10FirstTime(const SeatPicture& me, const Suit& suit);

}  // namespace com::ravik::cardgames::sendavo::play
