/*
 * Answers questions about one hand, held as raw values. The constructor sorts them once and the
 * searches rely on it: the first match is the lowest, and the first from the back the highest. A
 * search that finds nothing gives a default `Choice` or `NoSuit`.
 */
#include "calling/rules/holding.h"

#include <algorithm>
#include <utility>

namespace com::ravik::cardgames::calling {
namespace {

// The floor is a raw value, not a rank, and is itself left out.
auto InSuitAbove(Suit suit, int floor) {
    return [=](int card) { return SuitOf(card) == suit && card > floor; };
}

}  // namespace

Holding::Holding(std::vector<int> cards) : cards_(std::move(cards)) {
    std::sort(cards_.begin(), cards_.end());
}

bool Holding::Holds(int card) const {
    return std::binary_search(cards_.begin(), cards_.end(), card);
}

int Holding::CountAbove(Suit suit, int card) const {
    return static_cast<int>(std::count_if(cards_.begin(), cards_.end(), InSuitAbove(suit, card)));
}

int Holding::CountOfRank(Rank rank) const {
    return static_cast<int>(
        std::count_if(kSuits.begin(), kSuits.end(), [&](Suit suit) { return Holds(suit, rank); }));
}

Choice Holding::LowestAbove(Suit suit, int card) const {
    const auto found = std::find_if(cards_.begin(), cards_.end(), InSuitAbove(suit, card));
    return found == cards_.end() ? Choice{} : *found;
}

Choice Holding::Highest(Suit suit) const {
    // Raw value 0 is no card, so this floor lets in the whole suit.
    const auto found = std::find_if(cards_.rbegin(), cards_.rend(), InSuitAbove(suit, 0));
    return found == cards_.rend() ? Choice{} : *found;
}

Suit Holding::ShortestSideSuit() const {
    Suit shortest = NoSuit;
    for (const Suit suit : kSideSuits) {
        if (Length(suit) == 0) continue;
        // Strictly shorter, so the earlier suit wins a tie. Lengths 4, 0, 2 give the third suit,
        // as the empty one is skipped.
        if (shortest == NoSuit || Length(suit) < Length(shortest)) shortest = suit;
    }
    return shortest;
}

Suit Holding::LongestSideSuit() const {
    // `std::max_element` gives the first of equal suits; a length of 0 means that all side suits
    // are empty.
    const Suit longest = *std::max_element(kSideSuits.begin(), kSideSuits.end(),
                                           [&](Suit a, Suit b) { return Length(a) < Length(b); });
    return Length(longest) > 0 ? longest : NoSuit;
}

}  // namespace com::ravik::cardgames::calling
