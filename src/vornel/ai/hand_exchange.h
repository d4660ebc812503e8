#pragma once

#include "calling/rules/game_data.h"

// Keeps a game close: after a deal, a trailing seat may quietly be given the best hand.
namespace com::ravik::cardgames::vornel {

enum ExchangeLevel : int { GAME_LEVEL_EASY = 1, GAME_LEVEL_MEDIUM = 2, GAME_LEVEL_HARD = 3 };
enum GamePhase : int { BEGIN = 0, END = 1, MIDDLE = 2 };

/// The level for a user who has won and lost so many games.
ExchangeLevel LevelFor(int wins, int losses);

/// Makes at most one exchange of two whole hands.
void ControlGameLevel(calling::GameData& game, ExchangeLevel level);

/// Gives the user the best hand. `c1` to `c4` are the call estimates of seats 0 to 3.
void swapUserCardsWithTopCards(calling::GameData& game, int c1, int c2, int c3, int c4);

/// Gives the best hand to the first seat with the lowest total.
void swapMinResultCardsWithTopCards(calling::GameData& game, int c1, int c2, int c3, int c4);

void SwapCards(calling::GameData& game, int a, int b);

}  // namespace com::ravik::cardgames::vornel
