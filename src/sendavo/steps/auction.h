#pragma once

#include "engine/ports/random.h"
#include "sendavo/rules/game_data_offline.h"

namespace com::ravik::cardgames::sendavo::steps {

void OpenAuction(GameDataOffline& game);
/// Three seats have passed.
bool IsAuctionOver(const GameDataOffline& game);
/// Gives the turn to the first seat from `seat` on that may speak. False once the auction is over.
bool GiveBiddingTurn(GameDataOffline& game, int seat);
/// The least that the seat on turn may bid: the base bidder may hold, any other must raise.
int OfferedBid(const GameDataOffline& game);

// An answer of the seat on turn leaves in `seatToAsk` where the auction goes on.
void TakeComputerCall(GameDataOffline& game, engine::Random& random);
void TakeUserBid(GameDataOffline& game, int value);
void TakeUserPass(GameDataOffline& game);

/// The seat that has not passed takes the contract at its call.
void SettleContract(GameDataOffline& game);
void NameComputerTrump(GameDataOffline& game, engine::Random& random);
/// A suit, or `card7th`.
void NameUserTrump(GameDataOffline& game, int trump);

}  // namespace com::ravik::cardgames::sendavo::steps
