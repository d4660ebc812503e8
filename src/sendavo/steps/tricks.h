#pragma once

#include "engine/ports/random.h"
#include "sendavo/rules/game_data_offline.h"

namespace com::ravik::cardgames::sendavo::steps {

/// The seat that leads the coming trick is on turn.
void GiveTheLead(GameDataOffline& game);
/// An empty table, with no led suit.
void StartTrick(GameDataOffline& game);
bool IsTrickFull(const GameDataOffline& game);
/// Counts the card of the seat on turn, and passes the turn on.
void AdvanceTurn(GameDataOffline& game);

/// The computer decides for the seat on turn. The card is recorded, and stays in the hand.
void ChooseComputerCard(GameDataOffline& game, engine::Random& random);
/// Moves the recorded card of the seat on turn to the table. Null if the seat does not hold it.
CardPtr PutChosenCardOnTable(GameDataOffline& game);

/// Marks the cards that the user may play.
void BeginUserTurn(GameDataOffline& game);
/// Only on the user's turn, and only when the user cannot follow suit.
bool MayUserAskForTrump(const GameDataOffline& game);
/// The user must then play a trump, if the hand holds one.
void AskForTrump(GameDataOffline& game);
/// Null, and nothing happens, if the hand has no card at that index.
CardPtr PlayUserCard(GameDataOffline& game, int cardIndex);

/// Once the trump is shown, the table learns who holds its king and queen. When a computer seat
/// asked, the bid has moved already. False if nobody holds the pair.
bool AnnouncePair(GameDataOffline& game, bool hasUserAsked);

/// Gives the trick's points and the next lead to its winner, and its cards to the deck.
void CompareTrick(GameDataOffline& game);
void CompleteTrick(GameDataOffline& game);
/// Every trick is complete, or a single hand has lost one.
bool IsRoundPlayedOut(const GameDataOffline& game);

}  // namespace com::ravik::cardgames::sendavo::steps
