/*
 * Estimates a hand's tricks as honours plus ruffs plus long spades, less the honours likely to be
 * ruffed, and trims the sum into a bid.
 */
#include <algorithm>

#include "calling/ai/estimate.h"
#include "calling/rules/card_util.h"
#include "vornel/ai/computer.h"

namespace com::ravik::cardgames::vornel::ai {
namespace {

using namespace calling;

// A ruff for each short side suit, unless the spades are too few or needed as honours.
int Ruffs(const Holding& hand) {
    // Ace, king and one small spade are three cards, short of four, so no ruff is counted.
    const int spadesNeeded = hand.HoldsAceAndKing(Spades) ? 4 : 2;
    if (hand.Length(Spades) < spadesNeeded) return 0;
    return static_cast<int>(std::count_if(kSideSuits.begin(), kSideSuits.end(),
                                          [&](Suit suit) { return hand.Length(suit) <= 2; }));
}

int LongSpadeTricks(const Holding& hand) {
    const int length = hand.Length(Spades);
    // Spades beyond the fourth count one each, at most two: five give 1, six or more give 2.
    if (hand.HoldsAceAndKing(Spades)) return std::clamp(length - 4, 0, 2);
    const int honours = hand.CountAbove(Spades, CardOf(Spades, Ten));
    return length >= 6 && honours >= 2 ? 1 : 0;
}

}  // namespace

int Computer::Bid(const CardList& cards) {
    const Holding hand(CardUtil::ToValueArray(cards));
    const int tricks =
        HonourTricks(hand) + Ruffs(hand) - RuffedHonours(hand) + LongSpadeTricks(hand);
    // High sums lose one before the limits apply: 6 becomes 5, 10 becomes 9 and then 8.
    return std::clamp(tricks > 5 ? tricks - 1 : tricks, 2, 8);
}

}  // namespace com::ravik::cardgames::vornel::ai
