#pragma once

#include "sendavo/ai/play/terms/seat_picture.h"

namespace com::ravik::cardgames::sendavo::play {

// Whether to ruff when I cannot follow suit, and with which trump.

/// Makes a lone nine, ace or ten of trumps before a higher trump draws it.
Choice trumpSingleTrumpCardEvenIfPartnerLead(const SeatPicture& me);

bool shouldTrump(const SeatPicture& me);
/// Has a hidden trump shown first, and may then find no trump to play.
Choice findTrumpCard(const SeatPicture& me);

// The reasons not to ruff a cheap trick.

bool shouldAvoidTrump(const SeatPicture& me);
bool skipTrumpIfNoPoint(const SeatPicture& me);
/// The ruff would leave bare a trump that one more round would make a master.
bool skipTrumpWhenLeadCardInRisk(const SeatPicture& me);
/// My only trump is a master, and will find a better trick.
bool skipTrumpIfOneTrumpToTakeLead(const SeatPicture& me);
bool isPartnerPlayedLeadTrump(const SeatPicture& me);
bool isPartnerWillPlayTopLeadCard(const SeatPicture& me);
bool partnerWillTrump(const SeatPicture& me);

// Not used by any strategy yet.
bool isOnlyOneTrumpCardAndLead(const SeatPicture& me);

}  // namespace com::ravik::cardgames::sendavo::play
