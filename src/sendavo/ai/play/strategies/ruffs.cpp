/*
 * Decides whether to spend a trump on the trick and which one. shouldTrump gives the yes or no:
 * the early answers come first, then a set of tests any one of which is reason enough to hold
 * back. findTrumpCard picks the card with rulings arranged by the number of trumps held. It also
 * shows the trump, so it belongs after the decision to ruff. trumpSingleTrumpCardEvenIfPartnerLead
 * is a separate path for a lone trump that may soon be drawn, and it may ruff even the partner's
 * trick.
 */
#include "sendavo/ai/play/strategies/ruffs.h"

#include "sendavo/ai/play/terms/pickers.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

// The trick is left alone if the partner has signalled the suit and it is still fresh, or if
// Opponent2 can't spoil it with a trump. It is also left if Opponent2 is void and the card on the
// table can still be beaten.
bool SecondSeatLeavesItToPartner(const SeatPicture& me) {
    if (!me.IsSecond()) return false;
    const Suit& suit = me.LedSuit();
    if (me.PartnerSignalled(suit) && (suit.TimesLed() == 0 || !me.Opponent2().MayHoldTrump())) {
        return true;
    }
    return me.Opponent2().IsVoidIn(suit) && !me.isThisCardIsLeadCard(me.TopOfLedSuit());
}

// So many of the suit are still about that I am unlikely to get another ruff in time.
bool MayRuffPartnersTrick(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    if (me.Partner().IsBidder() || suit.TimesLed() == 0) return false;
    const int stillInHands = kRankCount - suit.CountSeen();
    // In the fourth seat four cards left in hands refuse the ruff, five leave it to the test of
    // the opponents below, and six allow it outright.
    if (stillInHands <= (me.IsFourth() ? 4 : 3)) return false;
    return stillInHands > 5 ||
           !(me.Opponent1().CanOnlyDiscardOn(suit) || me.Opponent2().CanOnlyDiscardOn(suit));
}

bool LoneTrumpMayBeDrawn(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (!me.AnOpponentMayHoldTrump() || trumps.Mine() != 1) return false;
    // None or one unseen is no danger, and three or more always are. Exactly two count as a danger
    // unless the partner is the bidder and may hold trumps, since they could then be its own.
    if (trumps.CountUnseen() != 2) return trumps.CountUnseen() > 2;
    return !me.Partner().IsBidder() || !me.Partner().MayHoldTrump();
}

// Two points on the table are enough by themselves. With fewer, the opponents must be within 3
// points of their goal; then the earlier seats ruff even an empty trick, while the fourth needs a
// point on the table and the partner as bidder.
bool TrickIsWorthARuff(const SeatPicture& me) {
    if (me.TablePoints() > 1) return true;
    if (me.TheirShortfall() > 3) return false;
    return !me.IsFourth() || (me.Partner().IsBidder() && me.TablePoints() > 0);
}

bool MasterTrumpWillFindABetterTrick(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    // With four cards in hand and Opponent2 out of trumps, three unseen trumps are enough for
    // waiting to pay. If Opponent2 may hold one, four are needed, and the count never drops below
    // two.
    const int tricksToOutlast = me.HandSize() - (me.Opponent2().MayHoldTrump() ? 0 : 1);
    if (me.BothOpponentsMayHoldTrump() || me.Partner().MayHoldTrump()) return false;
    if (me.Trumps().CountUnseen() < std::max(2, tricksToOutlast)) return false;
    return me.Opponent2().IsVoidIn(suit) ||
           suit.CountSeen() <= (me.Partner().IsVoidIn(suit) ? 6 : 5) || me.RuffsOnTable() > 0;
}

bool PartnerMayYetTakeTheTrick(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    if (!me.IsSecond()) return false;
    return (me.Opponent2().MayHold(suit) && me.Partner().MayHold(suit)) ||
           (me.IsStrong() && me.Partner().CanRuff(suit));
}

// The choice of the trump.

/// My best trump among `ranks` that wins the trick so far and could be caught if I kept it.
Choice ExposedTrump(const SeatPicture& me, Ranks ranks = {Nine, Ace, Ten}) {
    const Suit& trumps = me.Trumps();
    // Masters are taken out because no other trump can catch them later, so there is no hurry to
    // use them. What remains must also beat the highest ruff on the table.
    return trumps.Highest((trumps.Beating(me.TopRuff()) & ranks) - trumps.Masters());
}

// The one trump out beats both of mine, and may sit behind me.
Ruling RuffLowUnderTheLastTrump(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (!me.IsStrong() || trumps.Mine() != 2 || me.MasterTrumps() > 0) return kGoOn;
    if (trumps.CountUnseen() != 1) return kGoOn;
    // From the second seat either later player could hold the last trump. From the third only
    // Opponent2 is left, so it must be able to hold it, and Opponent1 must be ruled out unless
    // Opponent2 is the bidder.
    const bool sitsBehindMe =
        me.IsSecond() || (me.IsThird() && me.Opponent2().MayHoldTrump() &&
                          (!me.Opponent1().MayHoldTrump() || me.Opponent2().IsBidder()));
    return sitsBehindMe ? OrGiveUp(TrumpWithSmallCard(me)) : kGoOn;
}

Ruling RuffFromTwoTrumps(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (trumps.Mine() != 2) return kGoOn;
    const bool canOverruff = !trumps.Beating(me.TopRuff()).IsEmpty();
    // Nobody can overruff the fourth seat, and neither of my trumps is sure of the last trick, so
    // the win is taken now.
    if (me.HandSize() == 2 && me.IsFourth() && me.MasterTrumps() == 0 && canOverruff) {
        return playLeadTrumpCard(me);
    }
    return me.Partner().IsBidder() ? kGoOn : ExposedTrump(me);
}

Ruling RuffFromThreeTrumps(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (trumps.Mine() != 3) return kGoOn;
    if (trumps.Holds(Ace, Ten, King) && me.TopRuff() < trumps.Raw(Ten)) return ExposedTrump(me);
    // Only the nine is offered, because the ace and ten stay behind as the next high trumps.
    if (trumps.Holds(Nine, Ace, Ten)) return ExposedTrump(me, {Nine});
    const bool honoursAreOut =
        trumps.Played() <= 1 && trumps.Outstanding(Jack) && trumps.Lacks(Nine);
    return honoursAreOut ? ExposedTrump(me) : kGoOn;
}

// The nine is left out of the choice while the jack is out. Ruffing with the ace or ten leaves it
// with two guards.
Ruling RuffFromFourTrumps(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    const bool applies = trumps.Mine() == 4 && trumps.Outstanding(Jack) && trumps.Holds(Nine);
    return applies ? ExposedTrump(me, {Ace, Ten}) : kGoOn;
}

Ruling RuffCheaply(const SeatPicture& me) { return TrumpWithSmallCard(me); }

}  // namespace

Choice trumpSingleTrumpCardEvenIfPartnerLead(const SeatPicture& me) {
    if (me.IsSingleHand() || me.TrumpHidden()) return kNoCard;
    // The partner's trick is ruffed only if another chance in this suit is unlikely. The trump
    // must also be one that could be lost by waiting.
    if (me.PartnerTakesTheTrick() && !MayRuffPartnersTrick(me)) return kNoCard;
    if (SecondSeatLeavesItToPartner(me) || !LoneTrumpMayBeDrawn(me)) return kNoCard;
    return ExposedTrump(me);
}

bool shouldTrump(const SeatPicture& me) {
    if (me.IsSingleHand()) return false;
    // This comes before the question of who is winning, so a bidder with a hidden trump, and with
    // the pair or no side cards, ruffs even the partner's trick.
    if (me.TrumpHidden() && me.IsBidder() && (me.hasSinglePair() || me.SideCards() == 0)) {
        return true;
    }
    if (SecondSeatLeavesItToPartner(me) || me.PartnerTakesTheTrick()) return false;
    // Enough points on the table override the reasons for holding back that follow, so those
    // matter only for a poor trick.
    if (TrickIsWorthARuff(me)) return true;
    return !(shouldAvoidTrump(me) || skipTrumpIfOneTrumpToTakeLead(me) ||
             isPartnerPlayedLeadTrump(me) || isPartnerWillPlayTopLeadCard(me) ||
             partnerWillTrump(me));
}

Choice findTrumpCard(const SeatPicture& me) {
    // The trump is shown before anything is checked, so it is out even when a trump lead makes the
    // answer kNoCard.
    me.ShowTrump();
    if (me.TrumpLed()) return kNoCard;
    return Decide(me, {
                          RuffLowUnderTheLastTrump,
                          RuffFromTwoTrumps,
                          RuffFromThreeTrumps,
                          RuffFromFourTrumps,
                          RuffCheaply,
                      });
}

bool shouldAvoidTrump(const SeatPicture& me) {
    return skipTrumpIfNoPoint(me) || skipTrumpWhenLeadCardInRisk(me);
}

bool skipTrumpIfNoPoint(const SeatPicture& /*me*/) { return false; }

// Using one of two trumps strips the guard from the other. A nine needs that guard while the jack
// is still about. An ace needs it when exactly one of jack and nine has gone; with both gone it is
// a master, and with neither gone two trumps still stand above it.
bool skipTrumpWhenLeadCardInRisk(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (!me.KnowsTrump() || trumps.Mine() != 2 || me.TablePoints() > 0) return false;
    if (trumps.Holds(Nine)) return !trumps.Gone(Jack);
    return trumps.Holds(Ace) && trumps.Gone(Jack) != trumps.Gone(Nine);
}

bool skipTrumpIfOneTrumpToTakeLead(const SeatPicture& me) {
    // The second seat gives 2 and the third 1. The fourth gives 0 with four cards or more in hand
    // and 1 with fewer. A shortfall no greater than this is taken at once instead of saving the
    // master trump.
    const int pointsToCome =
        (me.IsSecond() ? 1 : 0) + (me.HandSize() < 4 || !me.IsFourth() ? 1 : 0);
    if (me.Shortfall() <= pointsToCome || (me.IsSecond() && me.TablePoints() > 1)) return false;
    if (me.Trumps().Mine() != 1 || me.MasterTrumps() != 1) return false;
    return MasterTrumpWillFindABetterTrick(me) || PartnerMayYetTakeTheTrick(me);
}

bool isPartnerPlayedLeadTrump(const SeatPicture& me) { return me.PartnerHasTopRuff(); }

bool isPartnerWillPlayTopLeadCard(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    if (me.IsSingleHand() || !me.IsSecond() || suit.Gone(Nine)) return false;
    if (me.PartnerSignalled(suit)) return true;
    return !me.Opponent2().MayRuff() && me.Opponent2().IsVoidIn(suit) &&
           me.Partner().MayHold(suit) && !me.isThisCardIsLeadCard(me.TopOfLedSuit());
}

// No opponent may hold a trump, so a ruff by the partner can't be overruffed and mine would be
// wasted. Only a strong bidder in the second seat reasons this way.
bool partnerWillTrump(const SeatPicture& me) {
    if (me.IsSingleHand() || !me.IsStrong() || !me.IsBidder() || !me.IsSecond()) return false;
    return !me.AnOpponentMayHoldTrump() && me.Partner().MayRuff() &&
           me.Partner().IsVoidIn(me.LedSuit());
}

bool isOnlyOneTrumpCardAndLead(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    // A lone trump that is a master only as a ten or lower doesn't count.
    return me.KnowsTrump() && trumps.Mine() == 1 && trumps.Masters().HasAny({Jack, Nine, Ace});
}

}  // namespace com::ravik::cardgames::sendavo::play
