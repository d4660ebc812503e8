/*
 * Picks a card for a seat that follows a lead. An empty Choice means that a rule has nothing to
 * say, so that FirstOf can move on to the next. PlayHonour walks the hand and asks HonourAdvice,
 * which hands each card to the rules of the led suit.
 */
#include "calling/ai/follows.h"

namespace com::ravik::cardgames::calling {
namespace {

// IsMaster looks only at what has gone, so the card must be compared with the top as well.
bool WinsAsMaster(const Turn& me, int card) { return card > me.Top() && me.IsMaster(card); }

// The third seat finesses its queen, unless the king is on the table or the suit is long.
int AceOrFinesse(const Turn& me) {
    const Suit suit = me.LedSuit();
    // With the ten on top, ace and queen among five cards give the queen, among six the ace.
    const bool finesses = me.Is(Third) && me.Holds(suit, Queen) && me.Length(suit) <= 5 &&
                          me.Top() != CardOf(suit, King);
    return CardOf(suit, finesses ? Queen : Ace);
}

// King and nine over a seven, with the ace still out, give the nine.
Choice HeartAdvice(const Turn& me, int card) {
    const int rank = RankOf(card);
    if (rank == Ace) return AceOrFinesse(me);
    if (rank >= Ten && WinsAsMaster(me, card)) return card;
    // A middle card may draw the honour that stands above our king or queen.
    if (rank >= Queen) return me.HighestWinnerBetween(Eight, Jack);
    return {};
}

Choice ClubOrDiamondAdvice(const Turn& me, int card) {
    if (RankOf(card) == Ace) return AceOrFinesse(me);
    if (RankOf(card) == King && WinsAsMaster(me, card)) return card;
    return {};
}

Choice SpadeAdvice(const Turn& me, int card) {
    const int rank = RankOf(card);
    // The ace needs no line of its own, since no higher spade can keep it from being master.
    if (rank >= Four && WinsAsMaster(me, card)) return card;
    if (rank == King) return me.HighestWinnerBetween(Seven, Ten);
    if (rank == Queen || rank == Jack) return me.HighestWinnerBetween(Six, Nine);
    return {};
}

}  // namespace

Choice HonourAdvice(const Turn& me, int card) {
    switch (me.LedSuit()) {
        case Hearts: return HeartAdvice(me, card);
        case Spades: return SpadeAdvice(me, card);
        default: return ClubOrDiamondAdvice(me, card);
    }
}

Choice PlayHonour(const Turn& me) {
    for (auto card = me.Cards().rbegin(); card != me.Cards().rend(); ++card) {
        if (SuitOf(*card) != me.LedSuit()) continue;
        if (const Choice advice = HonourAdvice(me, *card)) return advice;
    }
    return {};
}

Choice HeadCheaply(const Turn& me) { return me.LowestAbove(me.LedSuit(), me.Top()); }

Choice FollowLow(const Turn& me) { return me.Lowest(me.LedSuit()); }

// Before the first ruff TopRuff is 0, so the lowest spade held is enough.
Choice Ruff(const Turn& me) { return me.LowestAbove(Spades, me.TopRuff()); }

Choice DiscardFromShortest(const Turn& me) { return me.Lowest(me.ShortestSideSuit()); }

Choice DiscardFromLongest(const Turn& me) { return me.Lowest(me.LongestSideSuit()); }

}  // namespace com::ravik::cardgames::calling
