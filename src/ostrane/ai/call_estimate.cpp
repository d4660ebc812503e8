#include <algorithm>

#include "calling/ai/estimate.h"
#include "calling/rules/card_util.h"
#include "ostrane/ai/computer.h"

namespace com::ravik::cardgames::ostrane::ai {
namespace {

using namespace calling;

// The spades that are neither honours nor needed to guard one. It may come out below 0.
int SpareSpades(const Holding& hand) {
    const int length = hand.Length(Spades);
    const int aceAndKing = hand.CountAbove(Spades, CardOf(Spades, Queen));
    int spare = length - hand.CountAbove(Spades, CardOf(Spades, Jack));
    if (hand.Holds(Spades, King) && !hand.Holds(Spades, Ace) && length >= 2) --spare;
    if (hand.Holds(Spades, Queen) && length >= 3) {
        constexpr std::array kQueenGuards{3, 1, 0};
        spare -= kQueenGuards.at(aceAndKing);
    }
    if (HasUnguardedTrumpQueen(hand) || HasSingletonKing(hand, Spades)) ++spare;
    return spare;
}

// Each ruff uses up a spare spade; a singleton is counted on even when there is none.
int Ruffs(const Holding& hand, int spare) {
    int ruffs = 0;
    for (const Suit suit : kSideSuits) {
        const int left = spare - ruffs;
        if (hand.Length(suit) == 2 && left > 0) ++ruffs;
        if (hand.Length(suit) == 1) ruffs += left >= 3 ? 2 : 1;
    }
    return ruffs;
}

int LongSpadeTricks(const Holding& hand, int spare) {
    if (hand.Length(Spades) < 5) return 0;
    const auto andOneForLength = [spare](int tricks) { return tricks + (spare - tricks > 4); };
    const auto honoursAbove = [&](Rank rank) {
        return hand.CountAbove(Spades, CardOf(Spades, rank));
    };

    if (hand.HoldsAceAndKing(Spades)) return spare >= 3 ? andOneForLength(2) : spare == 2;
    if (honoursAbove(Jack) == 2) return spare >= 4 ? andOneForLength(2) : spare == 3;
    if (honoursAbove(Ten) == 2) return spare >= 4 ? andOneForLength(1) : 0;
    return andOneForLength(0);
}

}  // namespace

int Computer::Bid(const CardList& cards) { return takeCallFromPc(CardUtil::ToValueArray(cards)); }

int Computer::takeCallFromPc(const std::vector<int>& player_cards) {
    // A value outside the pack counts as a small spade.
    std::vector<int> cards = player_cards;
    std::replace_if(
        cards.begin(), cards.end(), [](int card) { return !IsInPack(card); }, CardOf(Spades, Two));

    const Holding hand(cards);
    const int spare = SpareSpades(hand);
    const int ruffs = Ruffs(hand, spare);
    const int tricks =
        HonourTricks(hand) + ruffs - RuffedHonours(hand) + LongSpadeTricks(hand, spare - ruffs);
    return std::clamp(tricks > 6 ? tricks - 1 : tricks, 1, 8);
}

}  // namespace com::ravik::cardgames::ostrane::ai
