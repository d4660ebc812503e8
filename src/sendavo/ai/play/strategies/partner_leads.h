#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// Leading a suit that the partner can ruff, or in which it has signalled a master.

/// The bidder gives its partner a ruff before drawing the partner's trumps.
Choice playPartnerSideOffCardBeforeTrumpCard(const SeatPicture& me);
Choice playPartnerSideOffCard(const SeatPicture& me);
/// The same idea on looser terms, for when I have no boss card left to cash.
Choice playPartnerSideOffCardAfterMyLeadCardPlayed(const SeatPicture& me);
Choice playPartnerGuessedLeadCard(const SeatPicture& me);

}  // namespace com::ravik::cardgames::sendavo::play
