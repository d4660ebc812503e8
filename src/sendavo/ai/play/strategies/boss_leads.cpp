/*
 * Chooses a boss jack, nine, ace or ten to lead. LeadBoss walks the suits from spades and hands
 * each boss of the wanted rank to a gate, and the first suit that passes is led. The jack, nine
 * and ace gates are chains of early returns that weigh how likely a ruff is, from trumps played,
 * known voids and who bid. Their order matters, since a later test relies on the earlier ones
 * having let the suit through, and some close calls end in a draw.
 */
#include "sendavo/ai/play/strategies/boss_leads.h"

#include "sendavo/ai/play/terms/pickers.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

using Gate = bool (*)(const SeatPicture& me, const Suit& suit);

// A gate is asked only about a suit whose boss is in hand, so the gates do not test for the card
// themselves.
Choice LeadBoss(const SeatPicture& me, Rank rank, Gate isWorthLeading) {
    for (const Suit& suit : me.SuitsFromSpades()) {
        if (suit.HoldsBoss(rank) && isWorthLeading(me, suit)) return suit.Pick(rank);
    }
    return kNoCard;
}

bool HoldsNothingBut(const SeatPicture& me, const Suit& suit) {
    return suit.Mine() == me.HandSize();
}

bool OneTimeInFour(const SeatPicture& me) { return me.Draw(4) == 2; }

// The suit that I bid on is long, so somebody may well be void in it.
bool JackOfOwnSuitIsSafe(const SeatPicture& me, const Suit& suit) {
    const Suit& trumps = me.Trumps();
    // With at most three cards here and one played, at least four of the suit's eight are still
    // out, so a void elsewhere is less likely.
    if (trumps.Played() > 3 || (suit.Played() <= 1 && suit.Mine() <= 3)) return true;
    if (trumps.TimesLed() > 0 || !me.AnOpponentMayRuff()) return true;
    // Six trumps held or played leave at most two outside, for example with three in hand and
    // three played.
    if (trumps.Mine() + trumps.Played() >= 6 && !me.BothOpponentsMayRuff()) return true;
    return me.TrumpHidden() && me.Partner().IsBidder() && OneTimeInFour(me);
}

bool JackOfShortSuitIsSafe(const SeatPicture& me, const Suit& suit) {
    const Suit& trumps = me.Trumps();
    if (trumps.Played() > 4 && trumps.TimesLed() > 0) return true;
    if (suit.Played() <= 1 || suit.TimesLed() == 0 || me.TrumpHidden()) return true;
    return !me.AnOpponentMayRuff();
}

bool JackOfLongSuitIsSafe(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (!me.KnowsTrump()) return me.Partner().IsBidder() && OneTimeInFour(me);
    if (!me.AnOpponentMayRuff()) return true;
    if (!me.BothOpponentsMayRuff() && OneTimeInFour(me)) return true;
    if (!me.Partner().IsBidder()) return trumps.TimesLed() >= 1 && me.PartnersTopBid() >= 18;
    if (trumps.Played() > 3 || trumps.TimesLed() > 1 || trumps.Outside() <= 2) return true;
    return OneTimeInFour(me);
}

bool NineMayDrawTheHiddenTrump(const SeatPicture& me, const Suit& suit) {
    return me.TrumpHidden() && me.IsDefender() && me.Trumps().TimesLed() <= 1 && suit.Mine() >= 2 &&
           me.IsEitherTrumpGuess(suit);
}

bool NineHasNothingToWaitFor(const SeatPicture& me, const Suit& suit) {
    // Doubling avoids a rounded division: two trumps in a hand of four count as half, two in a
    // hand of five do not.
    if (me.IsDefender() && me.Trumps().Mine() * 2 == me.HandSize()) return true;
    if (!me.Partner().MayRuff() && !me.BothOpponentsMayRuff()) return true;
    if (!me.IsDefender()) return false;
    return (me.Trumps().Mine() == 0 && !me.Partner().MayRuff()) || suit.Holds(Ace);
}

bool NineWouldBeRuffed(const SeatPicture& me, const Suit& suit) {
    const auto ruffs = [&](const OtherSeat& other) {
        // A void alone does no harm, since a seat without trumps can only discard.
        return other.MayRuff() && other.IsVoidIn(suit);
    };
    return suit.TimesLed() == 1 && (ruffs(me.Opponent1()) || ruffs(me.Opponent2())) &&
           (me.Trumps().Played() <= 4 || me.Trumps().TimesLed() == 0);
}

bool NineSuitsPartner(const SeatPicture& me, const Suit& suit) {
    if (!me.Partner().IsBidder()) {
        return suit.TimesLed() == 1 && !me.IsBidder() && me.Partner().IsVoidIn(suit);
    }
    const bool trumpsAreUndrawn = me.Trumps().TimesLed() <= 1 && me.Trumps().Played() < 3;
    // Refused only when all of it holds: trumps barely drawn, both opponents possibly holding
    // some, and a partner who may have to follow suit and so could not ruff.
    return !(trumpsAreUndrawn && me.Opponent1().MayRuff() && me.Opponent2().MayHoldTrump() &&
             me.Partner().MayHold(suit));
}

bool VoidsFavourTheNine(const SeatPicture& me, const Suit& suit) {
    // With no card of the suit outside, nobody else can follow, so a void tells nothing about who
    // is short.
    if (!me.KnowsTrump() || suit.Outside() == 0) return false;
    if (me.Partner().MayRuff() && me.Partner().IsVoidIn(suit) && me.Opponent2().IsVoidIn(suit)) {
        return true;
    }
    return !me.Opponent1().MayRuff() && me.Opponent1().IsVoidIn(suit);
}

bool AceWouldBeRuffed(const SeatPicture& me, const Suit& suit) {
    return me.Trumps().TimesLed() <= 1 && me.Trumps().Played() <= 3 && me.AnOpponentCanRuff(suit);
}

bool TrumpsAreDrawnEnoughForTheAce(const SeatPicture& me, const Suit& suit) {
    const Suit& trumps = me.Trumps();
    if (!me.Partner().IsBidder()) return trumps.TimesLed() >= 1 && me.IsBidder();
    return trumps.TimesLed() > 0 ||
           !(trumps.Played() < 3 && me.BothOpponentsMayHoldTrump() && me.Partner().MayHold(suit));
}

bool VoidsFavourTheAce(const SeatPicture& me, const Suit& suit) {
    if (!me.KnowsTrump() || suit.Outside() == 0) return false;
    if (me.Opponent1().CanOnlyDiscardOn(suit)) return true;
    return me.Partner().CanRuff(suit) && me.Opponent2().IsVoidIn(suit);
}

}  // namespace

Choice playJack(const SeatPicture& me) { return LeadBoss(me, Jack, shouldPlayJackFirstTime); }
Choice play9(const SeatPicture& me) { return LeadBoss(me, Nine, shouldPlay9FirstTime); }
Choice playA(const SeatPicture& me) { return LeadBoss(me, Ace, shouldPlayAFirstTime); }
Choice play10(const SeatPicture& me) { return LeadBoss(me, Ten, shouldPlay10FirstTime); }

Choice takeLeadWhenOpponentHaveNotTrump(const SeatPicture& me) {
    if (!me.IsLeading() || !me.KnowsTrump()) return kNoCard;
    // A bidding partner stands in for proof that the opponents are out of trumps. Five trumps
    // played, a second trump lead or a hand of three cards or fewer is each enough.
    const bool partnerHasDrawnTrumps =
        me.Partner().IsBidder() &&
        (me.Trumps().Played() > 4 || me.Trumps().TimesLed() > 1 || me.HandSize() <= 3);
    if (me.AnOpponentMayRuff() && !partnerHasDrawnTrumps) return kNoCard;
    return findMaxCardIndexOfType(me.findTypeOfLeadCard());
}

bool shouldPlayJackFirstTime(const SeatPicture& me, const Suit& suit) {
    if (me.IsSingleHand()) return true;
    if (me.IsKnownTrump(suit)) return false;
    if (me.Partner().IsBidder() && HoldsNothingBut(me, suit)) return true;
    if (me.TrumpHidden() || me.Trumps().Played() <= 4) {
        if (suit.TimesLed() == 1 && !me.IsBidder()) return false;
        if (me.MayBeBiddersTrump(suit)) {
            if (suit.Holds(Nine)) return true;
            if (me.Bid() > 18 && suit.Lacks(Queen, King)) return false;
        }
    }
    if (me.WasOutbidIn(suit)) return JackOfOwnSuitIsSafe(me, suit);
    // Up to four cards, the suit's own history counts too. From five on the others share at most
    // three, and only the trumps and the bidding are weighed.
    return suit.Mine() <= 4 ? JackOfShortSuitIsSafe(me, suit) : JackOfLongSuitIsSafe(me);
}

bool shouldPlay9FirstTime(const SeatPicture& me, const Suit& suit) {
    if (me.IsSingleHand()) return true;
    if (me.IsKnownTrump(suit)) return false;
    if (me.Partner().IsBidder() && HoldsNothingBut(me, suit)) return true;
    if (NineMayDrawTheHiddenTrump(me, suit)) return false;
    if (me.KnowsTrump() && !me.AnOpponentMayRuff()) return true;
    // This comes before the ruff test, so a defender who also holds the ace leads the nine even
    // when an opponent is void and may ruff.
    if (NineHasNothingToWaitFor(me, suit)) return true;
    if (NineWouldBeRuffed(me, suit)) return false;
    if (suit.Mine() <= 2 && suit.TimesLed() <= 1 && me.Opponent1().MayHold(suit) &&
        me.Opponent2().MayRuff()) {
        return true;
    }
    if (NineSuitsPartner(me, suit)) return true;
    if (me.IsBidder() && me.Trumps().TimesLed() >= 1) return true;
    if (VoidsFavourTheNine(me, suit)) return true;
    if (!me.Partner().IsBidder()) return false;
    // One draw is kept and compared twice, which gives two chances in nine; a second call could
    // test another number.
    const int draw = me.Draw(9);
    return draw == 3 || draw == 5;
}

bool shouldPlayAFirstTime(const SeatPicture& me, const Suit& suit) {
    if (me.IsSingleHand()) return true;
    if (me.IsKnownTrump(suit)) return false;
    if (me.Trumps().Outside() == 0) return true;
    if (me.KnowsTrump() && !me.AnOpponentMayHoldTrump()) return true;
    if (suit.TimesLed() == 1) return !AceWouldBeRuffed(me, suit);
    if (suit.TimesLed() == 0) return true;
    // Here the suit has been led at least twice, since both smaller counts have returned.
    if (TrumpsAreDrawnEnoughForTheAce(me, suit) || VoidsFavourTheAce(me, suit)) return true;
    return me.Partner().IsBidder() && me.Draw(5) == 3;
}

// A ten is worth cashing unless it would draw our own trumps.
bool shouldPlay10FirstTime(const SeatPicture& me, const Suit& suit) {
    return me.IsSingleHand() || !me.IsKnownTrump(suit);
}

}  // namespace com::ravik::cardgames::sendavo::play
