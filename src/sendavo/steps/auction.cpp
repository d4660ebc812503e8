/*
 * Runs the bidding as changes to the shared game record. OpenAuction resets it; then
 * GiveBiddingTurn puts a seat on turn, and one of the Take functions records its answer and leaves
 * in seatToAsk where GiveBiddingTurn should go on. Once that answers false, SettleContract turns
 * the surviving call into the contract, and the trump is named after it.
 */
#include "sendavo/steps/auction.h"

namespace com::ravik::cardgames::sendavo::steps {
namespace {

using Game = GameDataOffline;

bool HasPassed(const Game& game, int seat) { return game.GetCurrentBid(seat) == Game::BID_PASS; }

/// The base bidder answers a raise; after any other call the next seat speaks.
void MoveOnFrom(Game& game, int seat) {
    // Reads the call back from the record, so SetCurrentBid has to come first.
    const bool hasPassed = HasPassed(game, seat);
    if (hasPassed) ++game.bidCompleteCount;
    const bool hasRaised = !hasPassed && seat != game.baseBiddingPlayer;
    game.seatToAsk = hasRaised ? game.baseBiddingPlayer : game.GetNextSeat(seat);
}

}  // namespace

void OpenAuction(Game& game) {
    // Starting at 1 lets the count reach a seatCount of 4 at the third pass, while one seat still
    // holds a call.
    game.bidCompleteCount = 1;
    game.call1 = game.call2 = game.call3 = game.call4 = game.currentMaxBidValue = Game::BID_MIN;
    game.baseBiddingPlayer = game.seatToAsk = game.nextPlayer;
}

bool IsAuctionOver(const Game& game) { return game.bidCompleteCount >= game.seatCount; }

bool GiveBiddingTurn(Game& game, int seat) {
    for (;; seat = game.GetNextSeat(seat)) {
        game.nextPlayer = game.seatToAsk = seat;
        if (IsAuctionOver(game)) return false;
        if (HasPassed(game, seat)) continue;
        if (!HasPassed(game, game.baseBiddingPlayer)) return true;

        // The base bidder has passed, so this seat inherits the role. If it made the standing call
        // it need not answer itself: after it raised to 18 and the base passed, the walk goes on
        // to the next seat, which is offered 19. At BID_MIN the equality proves nothing, as the
        // calls start there.
        game.baseBiddingPlayer = seat;
        const bool madeHighestCall = game.currentMaxBidValue != Game::BID_MIN &&
                                     game.GetCurrentBid(seat) == game.currentMaxBidValue;
        if (!madeHighestCall) return true;
    }
}

int OfferedBid(const Game& game) {
    return game.currentMaxBidValue + (game.nextPlayer == game.baseBiddingPlayer ? 0 : 1);
}

void TakeComputerCall(Game& game, engine::Random& random) {
    const int seat = game.nextPlayer;
    const int call = game.PlayerAt(seat).Bid(game, seat, OfferedBid(game), random);
    game.SetCurrentBid(seat, call);
    if (call != Game::BID_PASS) {
        game.currentMaxBidValue = call;
        game.currentMaxBiddedPlayerNo = seat;
    }
    MoveOnFrom(game, seat);
}

void TakeUserBid(Game& game, int value) {
    const int user = game.userSeatNo;
    game.currentMaxBiddedPlayerNo = user;
    // With 18 standing, a base bidder's 18 keeps the maximum and 19 lifts it.
    const bool isHolding = user == game.baseBiddingPlayer && game.currentMaxBidValue >= value;
    if (!isHolding) game.currentMaxBidValue = value;
    game.SetCurrentBid(user, value);
    MoveOnFrom(game, user);
}

void TakeUserPass(Game& game) {
    game.SetCurrentBid(game.userSeatNo, Game::BID_PASS);
    MoveOnFrom(game, game.userSeatNo);
}

void SettleContract(Game& game) {
    for (int seat = 0; seat < game.seatCount; ++seat) {
        // Relies on a single seat being left; with more, the last one would win.
        if (HasPassed(game, seat)) continue;
        game.bidValue = game.GetCurrentBid(seat);
        game.biddedPlayerNo = seat;
    }
}

void NameComputerTrump(Game& game, engine::Random& random) {
    Player& bidder = game.PlayerAt(game.biddedPlayerNo);
    if (bidder.SetBid(game, game.biddedPlayerNo, random)) game.is7thCardTrump = true;
    game.trumpType = bidder.ownTrumpType;
}

void NameUserTrump(Game& game, int trump) {
    Player& user = game.PlayerAt(game.userSeatNo);
    if (trump == Game::card7th) {
        // FaultOfDeal reads the player's flag and DealSecondSet the game's, so both are set.
        user.is7thCardTrumpSelected = game.is7thCardTrump = true;
        trump = Game::SPADE;  // Stands in until the card is dealt.
    }
    user.ownTrumpType = game.trumpType = trump;
}

}  // namespace com::ravik::cardgames::sendavo::steps
