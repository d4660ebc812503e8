/*
 * Chooses low cards, both for leads that look for the partner's jack and for discards that cost
 * little. The small-suit lead splits by role: the bidder waits until trumps have been played,
 * while a defender opens an untouched suit before its partner has had its leads. The discards work
 * from the lowest card of each suit and hold back cards still worth keeping. A search may find
 * nothing, except for the longest-suit rule, which falls back on the first card.
 */
#include "sendavo/ai/play/strategies/small_cards.h"

#include <algorithm>

#include "sendavo/ai/play/strategies/boss_leads.h"
#include "sendavo/ai/play/terms/pickers.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

Choice BidderSeeksPartnersJack(const SeatPicture& me) {
    const int partnersLeads = me.Partner().TimesOnLead();
    // Two leads prove strength by themselves; a single lead needs a bid of at least 18 beside it.
    const bool partnerIsStrong =
        partnersLeads >= 2 || (partnersLeads == 1 && me.PartnersTopBid() >= 18);
    if (me.Trumps().Played() < 4 || !partnerIsStrong) return kNoCard;

    for (const Suit& suit : me.Suits()) {
        if (me.IsKnownTrump(suit) || suit.Mine() == 0) continue;
        if (!suit.Outstanding(Jack) || me.Partner().IsVoidIn(suit)) continue;
        const bool hasPointDoubleton =
            suit.Mine() == 2 && suit.Lacks(Nine) && suit.HoldsAny(Ace, Ten);
        // The first suit to get this far settles the answer, and later suits are not tried.
        return hasPointDoubleton ? AceOrTen(suit) : playSmallCard(suit);
    }
    return kNoCard;
}

bool PartnerHasHadItsLeads(const SeatPicture& me) {
    return me.Partner().TimesOnLead() >= (me.PartnersTopBid() >= 18 ? 2 : 1);
}

bool IsUnopened(const Suit& suit) { return suit.TimesLed() == 0 && suit.Outstanding(Jack); }

// Leading from a doubleton leaves the nine bare under the jack.
Choice SmallCardFromUnderTheNine(const SeatPicture& me, const Suit& suit, Choice small) {
    if (suit.Mine() >= 3) return small;
    // A doubleton with the ace gives up its small card at once, one without it only on a draw of
    // 1, and a lone nine stays at home.
    if (suit.Mine() == 2 && (me.Draw(2) == 1 || suit.Holds(Ace))) return playSmallCard(suit);
    return kNoCard;
}

Choice OpenASuitWhileTrumpIsHidden(const SeatPicture& me) {
    // A draw of 2 declines to open at all, 1 changes the order in which suits are tried, and the
    // remaining value keeps the usual order.
    const int draw = me.Draw(3);
    if (draw == 2 || me.hasSinglePair()) return kNoCard;
    for (const Suit& suit : draw == 1 ? me.SuitsFromSpades() : me.Suits()) {
        if (!IsUnopened(suit)) continue;
        const Choice small = playSmallCardKeepingPair(suit);
        const Choice card = suit.Holds(Nine) ? SmallCardFromUnderTheNine(me, suit, small) : small;
        if (card) return card;
    }
    return kNoCard;
}

Choice OpenASideSuit(const SeatPicture& me) {
    for (const Suit& suit : me.SuitsFromEitherEnd()) {
        if (!IsUnopened(suit) || me.IsKnownTrump(suit)) continue;
        const Choice small = playSmallCard(suit);
        if (suit.Lacks(Nine)) return small;  // Even when I hold none of the suit.
        if (const Choice card = SmallCardFromUnderTheNine(me, suit, small)) return card;
    }
    return kNoCard;
}

Choice CardToSpare(const SeatPicture& me, const Suit& suit) {
    if (me.IsKnownTrump(suit) || (me.IsLeading() && suit.Holds(Jack))) return kNoCard;
    if (suit.Mine() == 1 && suit.Holds(Nine) && !suit.Gone(Jack)) return kNoCard;
    const Choice lowest = getMinCardOfType(suit);
    // When the queen is the lowest card, throwing it would split a pair that may still count. With
    // a lower card in the suit the pair survives.
    const bool breaksPair = me.TrumpHidden() && suit.HoldsPair() && lowest == suit.Pick(Queen);
    return breaksPair ? kNoCard : lowest;
}

}  // namespace

Choice playSmallSuitToSkipRepeatSuit(const SeatPicture& me) {
    if (me.IsBidder()) return BidderSeeksPartnersJack(me);
    if (me.Partner().IsBidder() || PartnerHasHadItsLeads(me)) return kNoCard;
    return me.TrumpHidden() ? OpenASuitWhileTrumpIsHidden(me) : OpenASideSuit(me);
}

Choice minPointCard(const SeatPicture& me) {
    const Suit& firstSuit = me.SuitOf(kFirstCard);
    // A hand of one suit is answered first, because CardToSpare could refuse that suit and leave
    // nothing to play.
    if (firstSuit.Mine() == me.HandSize()) return getMinCardOfType(firstSuit);

    const auto hasCardToSpare = [&](const Suit& suit) { return CardToSpare(me, suit) != kNoCard; };
    if (!me.Suits().Any(hasCardToSpare)) return kNoCard;

    Choice cheapest = kNoCard;
    for (const Suit& suit : me.SuitsFromAnywhere()) {
        const Choice card = CardToSpare(me, suit);
        // The strict comparison keeps the first of equally cheap cards, so the suit order decides
        // ties.
        if (card && (!cheapest || me.PointsOf(card) < me.PointsOf(cheapest))) cheapest = card;
    }
    return cheapest;
}

Choice checkMinCardValidityFirstTimePlaying(const SeatPicture& me, Choice selected) {
    if (me.TrumpHidden()) return selected;
    const Choice highest = getMaxCardOfType(me.SuitOf(selected));
    return me.PointsOf(highest) == 0 ? highest : selected;
}

Choice minOfmaxCards(const SeatPicture& me) {
    const auto length = [&](const Suit& suit) {
        return me.IsLeading() && suit.Holds(Jack) ? 0 : suit.Mine();
    };
    // Starting at 1 keeps empty suits, and a leader's jack suit counted as 0, from matching. Known
    // trumps still set the length: four trumps beside three clubs match no side suit and reach the
    // fallback below.
    int longest = 1;
    for (const Suit& suit : me.Suits()) longest = std::max(longest, length(suit));
    for (const Suit& suit : me.Suits()) {
        if (length(suit) == longest && !me.IsKnownTrump(suit)) return getMinCardOfType(suit);
    }
    return me.IsLeading() ? playJack(me).Or(kFirstCard) : kFirstCard;
}

}  // namespace com::ravik::cardgames::sendavo::play
