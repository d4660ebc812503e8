#pragma once

#include <memory>

#include "engine/ports/random.h"
#include "fakes/memory_files.h"
#include "sendavo/rules/card_shuffler.h"
#include "sendavo/rules/game_data_offline.h"

namespace replay {

namespace sendavo = com::ravik::cardgames::sendavo;

/// The user's say in the contract.
class Bidder {
public:
    virtual ~Bidder() = default;

    /// At least `offered`, or 0 for a pass.
    virtual int Bid(int offered) = 0;
    /// A suit, or 4 for the 7th card.
    virtual int NameTrump() = 0;
    virtual bool Accepts(sendavo::Offer offer) = 0;
};

/// A game of Sendavo with no screen and no waits. A round is the calls below, in their order.
class BareTable {
public:
    /// For a user who has won and lost so many games.
    explicit BareTable(engine::Random& random, int wins = 0, int losses = 0);

    sendavo::GameDataOffline& Record() { return *game_; }

    void DealFirstSet();
    /// The auction, the trump and the doubles. With no `user` the computer speaks for that seat.
    void SettleContract(Bidder* user);
    /// False for an invalid deal, after which the round starts again.
    bool DealSecondSet();
    void StartTricks(bool isSingleHand);

    /// Plays for the seat on turn, and answers the card's raw value.
    int PlayComputerCard();
    /// For the user, whose playable cards are marked whenever the turn comes.
    void AskForTrump();
    /// Lays a card of the seat on turn as the user would, whether the rules allow it or not.
    void PlayCard(int rawValue);
    /// Passes the turn, and settles the trick when it is full.
    void FinishTurn();

    /// Scores the round as it stands, and passes the deal.
    void FinishRound();

private:
    void RunAuction(Bidder* user);
    int AnswerOffer(int computerSeat, Bidder* user);
    void BeginTurn();

    engine::Random& random_;
    fakes::MemoryFiles files_;
    sendavo::utils::CardShuffler shuffler_;
    std::shared_ptr<sendavo::GameDataOffline> game_;
};

}  // namespace replay
