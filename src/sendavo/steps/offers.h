#pragma once

#include "sendavo/rules/game_data_offline.h"

namespace com::ravik::cardgames::sendavo::steps {

// These two ask a side's computer seats, and answer the first that accepts or -1. The user is
// asked last: as one of them with `isUserAutoBid`, and else by leaving the record's offer open.
int AskForDouble(GameDataOffline& game, bool isUserAutoBid);
int AskForRedouble(GameDataOffline& game, bool isUserAutoBid);

void Double(GameDataOffline& game, int seat);
void Redouble(GameDataOffline& game, int seat);

bool IsSingleHandOffered(const GameDataOffline& game);
/// The user's single hand takes the place of the contract, all but its face-down card.
void StartSingleHand(GameDataOffline& game);
/// Makes the bidder's 7th card an ordinary one, and answers it; null if there is none.
CardPtr TurnUpSeventhCard(GameDataOffline& game);

}  // namespace com::ravik::cardgames::sendavo::steps
