/*
 * Offers a leading seat its openings, each as a rule that names a card or leaves the choice empty,
 * along with helpers that work on plain card numbers and counts.
 */
#include "calling/ai/leads.h"

namespace com::ravik::cardgames::calling {

Choice LeadFromTopSpades(const Turn& me) {
    const auto holdsMaster = [&](Rank rank) {
        return me.Holds(Spades, rank) && me.IsMaster(CardOf(Spades, rank));
    };
    // The loop below asks for the next card down, which misses king and jack once the queen has
    // gone, so this pair is tried first.
    if (holdsMaster(King) && me.Holds(Spades, Jack) && me.IsGone(CardOf(Spades, Queen))) {
        return CardOf(Spades, King);
    }
    for (const Rank rank : {Ace, King, Queen, Jack, Ten}) {
        const int card = CardOf(Spades, rank);
        if (holdsMaster(rank) && me.Holds(card - 1)) return card;
    }
    return {};
}

Choice CashSideHonour(const Turn& me) {
    for (const Rank rank : {Ace, King, Queen}) {
        for (const Suit suit : kSideSuits) {
            const int card = CardOf(suit, rank);
            if (me.Holds(card) && me.IsMaster(card)) return card;
        }
    }
    return {};
}

Choice ShortenSideSuit(const Turn& me) { return me.Lowest(me.ShortestSideSuit()); }

Choice CashMasterSpade(const Turn& me) {
    const Choice highest = me.Highest(Spades);
    return highest && RankOf(*highest) >= Four && me.IsMaster(*highest) ? highest : Choice{};
}

Choice LowestSpade(const Turn& me) { return me.Lowest(Spades); }

int LeadIfHeld(GameData& game, int card, const std::vector<int>& hand) {
    // Commit runs only for a held card, so a -1 leaves the record as it was.
    return Holding(hand).Holds(card) ? Commit(game, Leader, card) : -1;
}

int SmallestHeldCount(const std::vector<int>& cardCounts) {
    int smallest = 0;
    for (const int count : cardCounts) {
        // Here 0 stands for no count yet, so 0, 3, 2 gives 2.
        if (count > 0 && (smallest == 0 || count < smallest)) smallest = count;
    }
    return smallest;
}

}  // namespace com::ravik::cardgames::calling
