#pragma once

#include <string>

#include "sendavo/rules/game_data_offline.h"

namespace com::ravik::cardgames::sendavo::steps {

/// The seat whose side the round scores for: the bidder, or the player of a single hand.
int Declarer(const GameDataOffline& game);
/// The tricks still to come cannot change the round's result, so that they may be skipped.
bool IsRoundDecided(const GameDataOffline& game);
/// Moves the declaring side's game score by the points taken so far, once a round.
void ScoreRound(GameDataOffline& game);
/// Such as "They Lost The Round".
std::string RoundMessage(const GameDataOffline& game);
void PassTheDeal(GameDataOffline& game);
/// The user may skip the tricks that are left.
void OfferSkip(GameDataOffline& game, bool isOffered);
/// The winner of a game deals the first round of the next.
void GiveDealTo(GameDataOffline& game, int winner);

}  // namespace com::ravik::cardgames::sendavo::steps
