#pragma once

#include <functional>

#include "calling/rules/game_data.h"
#include "engine/ports/random.h"

namespace com::ravik::cardgames::calling {

/// Each pass draws the cards one by one, from anywhere in what is left, into a new order.
void ShuffleByDrawing(CardList& cards, int passes, engine::Random& random);

/// The hands hold the whole pack, and none has four aces or fewer than `minSuit` of any suit.
bool IsDistributionValid(const GameData& game, int minSuit);

/// Takes a new pack unless the deck holds as many cards as a whole one. True when it did.
bool ReplaceIncompleteDeck(GameData& game);

/// Shuffles and deals, from the round's first player on, until the deal is valid.
void DealUntilValid(GameData& game, int minSuit, const std::function<void(CardList&)>& shuffle);

}  // namespace com::ravik::cardgames::calling
