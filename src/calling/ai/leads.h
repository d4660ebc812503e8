#pragma once

#include "calling/ai/turn.h"

// The leads that both games' computer seats know.
namespace com::ravik::cardgames::calling {

/// The master spade, when the best spade left after it is held too.
Choice LeadFromTopSpades(const Turn& me);

/// A master ace, king or queen of a side suit: aces first, then kings, then queens.
Choice CashSideHonour(const Turn& me);

/// The lowest card of the shortest side suit, on the way to a ruff.
Choice ShortenSideSuit(const Turn& me);

/// The highest spade, when it is the master and at least the 4.
Choice CashMasterSpade(const Turn& me);

Choice LowestSpade(const Turn& me);

/// Leads a given card, and gives it back; -1 when the hand lacks it.
int LeadIfHeld(GameData& game, int card, const std::vector<int>& hand);

/// The smallest count above 0, or 0 when there is none.
int SmallestHeldCount(const std::vector<int>& cardCounts);

}  // namespace com::ravik::cardgames::calling
