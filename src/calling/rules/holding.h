#pragma once

#include <optional>
#include <vector>

#include "calling/rules/pack.h"

namespace com::ravik::cardgames::calling {

/// The raw value of a card, or nothing when no card fits.
using Choice = std::optional<int>;

/// A hand of raw values, and the questions that a player asks of it.
class Holding {
public:
    explicit Holding(std::vector<int> cards);

    /// Lowest first.
    const std::vector<int>& Cards() const { return cards_; }

    bool Holds(int card) const;
    bool Holds(Suit suit, Rank rank) const { return Holds(CardOf(suit, rank)); }
    bool HoldsAceAndKing(Suit suit) const { return Holds(suit, Ace) && Holds(suit, King); }
    int Length(Suit suit) const { return CountAbove(suit, 0); }
    int CountAbove(Suit suit, int card) const;
    int CountOfRank(Rank rank) const;

    Choice Lowest(Suit suit) const { return LowestAbove(suit, 0); }
    Choice LowestAbove(Suit suit, int card) const;
    Choice Highest(Suit suit) const;

    /// Among the side suits held; `NoSuit` when there are only spades.
    Suit ShortestSideSuit() const;
    Suit LongestSideSuit() const;

private:
    std::vector<int> cards_;
};

}  // namespace com::ravik::cardgames::calling
