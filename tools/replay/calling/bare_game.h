#pragma once

#include <memory>
#include <string_view>

#include "calling/rules/game_data.h"
#include "engine/ports/random.h"

namespace replay {

namespace calling = com::ravik::cardgames::calling;

/// A game of Vornel or Ostrane with no table and no waits: its record, deal and computer player.
class BareGame {
public:
    /// "vornel" or "ostrane", for a user who has won and lost so many games. Throws for any other.
    static std::unique_ptr<BareGame> Create(std::string_view name, int wins = 0, int losses = 0);

    virtual ~BareGame() = default;

    virtual calling::GameData& Record() = 0;
    virtual void Deal(engine::Random& random) = 0;
    virtual int Estimate(int seat) = 0;

    /// Lays the computer's card for the seat on turn, and gives its raw value.
    int PlayAsComputer();
    /// Lays a card of the seat on turn, whether the rules allow it or not.
    void Play(int card);
    /// Passes the turn, and settles the trick when it is full.
    void FinishTurn();

protected:
    virtual int ChooseCard(int position, int seat) = 0;
};

}  // namespace replay
