#pragma once

#include <memory>

#include "engine/ports/files.h"
#include "sendavo/rules/card_shuffler.h"
#include "sendavo/rules/game_data_offline.h"

/// The steps of a game as plain changes to its record, and the only code outside the rules that
/// writes it. The flow controller adds the waits and the screen.
namespace com::ravik::cardgames::sendavo::steps {

/// Where the flow stands, which a resumed game goes on from.
void NoteState(GameDataOffline& game, cardgames::core::GameState state);
void SetGameLength(GameDataOffline& game, int length);

/// The record of a new table, with the user and three computer players seated.
std::shared_ptr<GameDataOffline> SetUpTable(engine::Files& files, int seatCount = 4);
/// The better the user has done so far, the stronger the opponents.
void SetGameLevel(GameDataOffline& game, int wins, int losses);
/// Both sides back at no score, and the next round the first.
void StartGame(GameDataOffline& game);

void ReturnCardsToDeck(GameDataOffline& game);
/// Cards that are still in the hands or on the table are dropped.
void StartRound(GameDataOffline& game);
/// Gathers the pack, or reads it from its file if cards are missing, shuffles it and saves it.
void ShuffleDeck(GameDataOffline& game, utils::CardShuffler& shuffler, engine::Files& files);
void DealFirstSet(GameDataOffline& game);
/// Settles a 7th-card trump, and leaves the new cards unsorted.
void DealSecondSet(GameDataOffline& game);
/// The user's face-down card goes last, where its place gives nothing away.
void SortHands(GameDataOffline& game);
/// False when the trumps lie so that the round is not worth playing; the record says why.
bool CheckTrumpValidity(GameDataOffline& game);
/// The deal is thrown in, as the user is told.
void ThrowInDeal(GameDataOffline& game);
/// With the hands empty, the next deal takes the pack in the order of the deck's file.
void DropHands(GameDataOffline& game);

}  // namespace com::ravik::cardgames::sendavo::steps
