#pragma once

#include "calling/rules/holding.h"

// The terms that both games' call estimates are made of.
namespace com::ravik::cardgames::calling {

bool HasSingletonKing(const Holding& hand, Suit suit);

/// The queen of spades with too few spades to outlast the ace and the king.
bool HasUnguardedTrumpQueen(const Holding& hand);

/// A trick for each ace, each guarded king and a guarded queen of spades.
int HonourTricks(const Holding& hand);

/// How many side suits are so long that the second of their ace and king will be ruffed.
int RuffedHonours(const Holding& hand);

}  // namespace com::ravik::cardgames::calling
