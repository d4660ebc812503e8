#pragma once

#include <initializer_list>
#include <vector>

#include "calling/rules/game_data.h"
#include "calling/rules/holding.h"

namespace com::ravik::cardgames::calling {

/// A seat's place in a trick, which is also the number of cards played before its own.
enum Position : int { Leader, Second, Third, Fourth };

/// All that a computer seat knows when it must play: its hand, the trick, and what has gone.
class Turn : public Holding {
public:
    /// Throws `std::invalid_argument` for an empty hand or a value outside the pack.
    Turn(const GameData& game, int position, std::vector<int> hand);

    bool Is(Position position) const { return position_ == position; }
    Suit LedSuit() const { return SuitOf(Top()); }
    /// The highest card of the led suit on the table.
    int Top() const { return game_.play; }
    /// The highest spade played on another suit's lead, or 0.
    int TopRuff() const { return game_.trump; }

    bool IsGone(int card) const { return game_.playedCard.at(card) != 0; }
    /// Every higher card of its suit has been played.
    bool IsMaster(int card) const;
    /// The highest card of the led suit between two ranks that is held and beats the top.
    Choice HighestWinnerBetween(Rank low, Rank high) const;

private:
    const GameData& game_;
    int position_;
};

/// One piece of a card player's advice. It names a card, or leaves the choice to the next rule.
using Rule = Choice (*)(const Turn& me);

/// The card named by the first of the rules that names one.
Choice FirstOf(const Turn& me, std::initializer_list<Rule> rules);

/// Notes a computer seat's card in the record and gives its trick value.
int Commit(GameData& game, int position, int card);

}  // namespace com::ravik::cardgames::calling
