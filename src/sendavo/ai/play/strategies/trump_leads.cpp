/*
 * Decides whether to lead a trump, and which one, by running an ordered list of small rules chosen
 * by the seat's role in the contract. A rule names a card, passes on with kGoOn or ends the search
 * with kGiveUp, and the first final answer wins, so the order of the lists is part of the logic.
 * Groups such as PlainCases run rules of their own and hand a final answer outwards, while a group
 * that passes lets the outer list continue. The rules share no state except the SeatPicture, and a
 * result of kNoCard means that the strategy proposes no lead.
 */
#include "sendavo/ai/play/strategies/trump_leads.h"

#include "sendavo/ai/play/terms/pickers.h"
#include "sendavo/ai/play/terms/trump_holding.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

// Four cards including the jack are enough: jack-ace-eight-seven counts, jack-nine-ace does not.
bool HoldsLongJackSuit(const SeatPicture& me) {
    return me.Suits().Any([](const Suit& suit) { return suit.Holds(Jack) && suit.Mine() >= 4; });
}

// Rules for every role.

// The other side is all but home, so the last two trumps had better fall together.
Ruling TradeTheLastTrumps(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    return TopTrumpIf(me, me.IsStrong() && me.SideMasters() == 1 && trumps.Mine() == 1 &&
                              trumps.Outside() == 1 && !me.Partner().MayHoldTrump() &&
                              me.TheirNeed() < 3);
}

Ruling WithTwoCardsLeft(const SeatPicture& me) {
    if (me.HandSize() != 2) return kGoOn;
    // While the seventh card lies hidden, the bidder leads the card that is not face down,
    // whatever its suit, so this answer need not be a trump.
    if (me.HidesSeventhCard()) {
        return me.FirstCard([&](Choice card) { return !me.IsFaceDown(card); });
    }
    // Seven trumps played and one in my hand account for all eight, so nobody else has one left.
    if (me.Trumps().Played() == 7 && me.Trumps().Mine() == 1) return playLeadTrumpCard(me);
    // Six played leaves two trumps. With only one master in my hand the other may still be
    // outside, so the answer depends on who could hold it.
    if (me.Trumps().Played() != 6 || me.MasterTrumps() != 1) return kGoOn;
    if (me.IsBidder()) return TopTrumpIf(me, !me.Partner().MayRuff());
    return TopTrumpIf(
        me, !me.Partner().MayHoldTrump() || (me.IsDefender() && me.AnOpponentMayHoldTrump()));
}

Ruling WithNothingButTrumps(const SeatPicture& me) {
    if (!me.KnowsTrump() || me.SideCards() > 0) return kGoOn;
    if (me.MasterTrumps() == 0) return OrGiveUp(playSmallTrumpCardKeepingPair(me));
    return TopTrumpIf(me, me.MasterTrumps() > 1);
}

// Shared first step of all three strategies. A card or a surrender from one of these rules settles
// the matter before any rule for the role is asked.
Ruling PlainCases(const SeatPicture& me) {
    return FirstRuling(me, {TradeTheLastTrumps, CashOut, WithTwoCardsLeft, WithNothingButTrumps});
}

// Applies only when a single other seat is left with trumps. Stripping that seat is tried first;
// if that cannot be done but my hand can outlast it, no trump is led at all.
Ruling AgainstOneTrumpHolder(const SeatPicture& me) {
    if (!FacesOneTrumpHolder(me)) return kGoOn;
    if (CanStripTheTrumpHolder(me)) return OrGiveUp(playLeadTrumpCard(me));
    return CanOutlastTheTrumpHolder(me) ? kGiveUp : kGoOn;
}

// The bidder's rules.

Ruling BidderLeadsTheJack(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (trumps.Lacks(Jack)) return kGoOn;
    // A last outside trump is chased only if it scores. TheJack skips a face-down card, so a
    // hidden jack gives no card and OrGiveUp ends the strategy.
    if (trumps.Outside() == 1 && trumps.PointsOutside() >= 1) {
        return OnlyMasterIsFaceDown(me) ? kGoOn : OrGiveUp(TheJack(trumps));
    }
    // With two or more trumps outside, a jack that cannot be picked merely passes to the next
    // rule. With none outside, or one that is worth nothing, the jack stays in hand.
    return trumps.Outside() > 1 ? TheJack(trumps) : kGoOn;
}

Ruling BidderLeadsAMaster(const SeatPicture& me) {
    if (!CanPlayMasterTrump(me)) return kGoOn;
    const Suit& trumps = me.Trumps();
    // Two outside trumps are worth a master whatever they score, a single one only if it carries a
    // point: a last nine qualifies, a last eight does not.
    const bool worthDrawing =
        trumps.Outside() > 1 || (trumps.Outside() == 1 && trumps.PointsOutside() >= 1);
    return TopTrumpIf(me, worthDrawing || (!me.Partner().MayRuff() && trumps.Mine() >= 2) ||
                              CanDrawTheLastTrump(me));
}

Ruling BidderLeadsTowardsPartner(const SeatPicture& me) {
    // A small trump needs at least two in my hand and two outside. Otherwise only a partner who
    // bid 18 or more justifies a lead, and then with a master.
    if (me.Trumps().Mine() < 2 || me.Trumps().Outside() <= 1) {
        return TopTrumpIf(me, me.PartnersTopBid() > 17 && CanPlayMasterTrump(me));
    }
    // A partner's bid of 17 or two side masters is enough to give up a small trump in the hope
    // that the partner takes over.
    if (me.PartnersTopBid() > 16 || me.SideMasters() >= 2) {
        return OrGiveUp(playSmallTrumpCardKeepingPair(me));
    }
    return kGoOn;
}

// Covers the state after exactly one trump lead. The surrenders come first, so a weak holding is
// protected before any of the leading rules at the end can spend it.
Ruling BidderInSecondTrumpRound(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (trumps.TimesLed() != 1) return kGoOn;
    if (!me.AnOpponentMayRuff()) return kGiveUp;
    // Without a master, a nine with one companion, or a hidden pair in fewer than four trumps,
    // would be exposed by another round, so trumps are left alone.
    if (me.MasterTrumps() == 0 &&
        (HoldsNineDoubleton(me) || (trumps.Mine() < 4 && HidesTrumpPair(me)))) {
        return kGiveUp;
    }
    if (me.BothOpponentsMayRuff() && trumps.PointsOutside() > 1 && me.MasterTrumps() > 1) {
        return playLeadTrumpCard(me);
    }
    return FirstRuling(me, {BidderLeadsTheJack, BidderLeadsAMaster, BidderLeadsTowardsPartner});
}

// Runs first in the opening trump round, because the rules after it would lead from holdings that
// this one wants to keep together.
Ruling BidderGuardsWeakTrumps(const SeatPicture& me) {
    if (me.MasterTrumps() > 0) return kGoOn;
    const Suit& trumps = me.Trumps();
    const bool hidesSomething = (trumps.Holds(Nine) && me.HidesSeventhCard()) || HidesTrumpPair(me);
    // The conditional applies to the whole "or". Three trumps with the nine and a hidden seventh
    // card give up; four such trumps go on, unless another test catches them.
    return HoldsNineDoubleton(me) || (trumps.Mine() == 3 && hidesSomething) ? kGiveUp : kGoOn;
}

// The length of the trump suit decides how to tempt out the nine: five trumps allow a top lead,
// three or four only a small one that holds the jack back.
Ruling BidderFishesForTheNine(const SeatPicture& me) {
    if (!JackWaitsForTheNine(me)) return kGoOn;
    switch (me.Trumps().Mine()) {
        case 5: return TopTrumpIf(me, !OnlyMasterIsFaceDown(me));
        // The draw is made only with exactly four trumps, so the same hand may be played
        // differently from one time to the next.
        case 4: return me.Draw(3) == 2 ? playSmallTrumpCardKeepingPair(me) : kGoOn;
        case 3: return HidesTrumpPair(me) ? kGoOn : playSmallTrumpCard(me);
        default: return kGoOn;
    }
}

Ruling BidderLeadsFromStrength(const SeatPicture& me) {
    const int length = me.Trumps().Mine();
    const bool hasSideMasters = me.SideMasters() >= 2;
    // Several masters are led at once, and none allows at most a small trump from four or more.
    // The code below therefore deals with exactly one master.
    if (me.MasterTrumps() > 1) return playLeadTrumpCard(me);
    if (me.MasterTrumps() == 0) {
        return hasSideMasters && length > 3 ? playSmallTrumpCardKeepingPair(me) : kGoOn;
    }
    // Backing for a single master can be length or side strength: four trumps suffice alone, three
    // need two side masters, and fewer need a partner who bid 18.
    const bool hasBacking =
        length >= 4 || (hasSideMasters && length >= 3) || me.PartnersTopBid() > 17;
    return TopTrumpIf(me, hasBacking && CanPlayMasterTrump(me));
}

Ruling BidderInFirstTrumpRound(const SeatPicture& me) {
    if (me.Trumps().TimesLed() != 0) return kGoOn;
    return FirstRuling(me,
                       {BidderGuardsWeakTrumps, BidderFishesForTheNine, BidderLeadsFromStrength});
}

Ruling BidderLeavesHarmlessTrumps(const SeatPicture& me) {
    if (!me.AnOpponentMayRuff()) return kGiveUp;
    // If the one outside trump may be the partner's, drawing it could cost our own side a ruff.
    const bool lastMayBePartners = me.Trumps().Outside() == 1 && me.Partner().MayHoldTrump();
    // Having as many side masters as side cards means that the rest of the hand should win once
    // trumps are gone. With three side cards and two masters that fails, so both opponents must be
    // possible ruffers.
    const bool worthTheRisk = me.BothOpponentsMayRuff() || me.SideMasters() >= me.SideCards();
    return lastMayBePartners && !worthTheRisk ? kGiveUp : kGoOn;
}

Ruling BidderDropsTheLastTwo(const SeatPicture& me) {
    if (!LastTwoTrumpsMayFall(me) || !me.BothOpponentsMayRuff()) return kGoOn;
    // One side master is enough to follow up, but two are asked for when the partner may lose its
    // trump in the process.
    return TopTrumpIf(me, me.SideMasters() >= (me.Partner().MayHoldTrump() ? 2 : 1));
}

// Last in the bidder's list, so passing on here amounts to leading no trump. The limits for a
// small trump match those in BidderLeadsTowardsPartner.
Ruling BiddersLastWord(const SeatPicture& me) {
    if (MasterTrumpIsWorthPlaying(me)) return playLeadTrumpCard(me);
    if (me.Trumps().Outside() <= 1 || me.Trumps().Mine() < 2) return kGiveUp;
    if (me.PartnersTopBid() <= 16 && me.SideMasters() < 2) return kGiveUp;
    return OrGiveUp(playSmallTrumpCardKeepingPair(me));
}

// The rules of the bidder's partner and of the defenders.

Ruling GuessWhileTrumpIsHidden(const SeatPicture& me) {
    if (me.TrumpShown()) return kGoOn;
    // A defender guesses only with all eight cards in hand, the bidder's partner also one trick
    // later. After that a hidden trump ends the strategy, so the rules listed behind this one can
    // rely on the trump being shown.
    const bool isEarly = me.HandSize() >= (me.IsDefender() ? 8 : 7);
    return isEarly ? OrGiveUp(findPredictAbleTrump(me)) : kGiveUp;
}

Ruling GuardTheNine(const SeatPicture& me) {
    const bool isEarly = me.Trumps().TimesLed() <= 1;
    return isEarly && me.MasterTrumps() == 0 && HoldsNineDoubleton(me) ? kGiveUp : kGoOn;
}

// Stands behind the rules for each trump round, which may still lead on their own grounds. From
// here on, a trump is led only if it can draw one from an opponent.
Ruling StopWhenOpponentsAreOut(const SeatPicture& me) {
    return me.AnOpponentMayHoldTrump() ? kGoOn : kGiveUp;
}

Ruling PartnerInSecondTrumpRound(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (trumps.TimesLed() != 1) return kGoOn;
    if (!me.AnOpponentMayHoldTrump()) return kGiveUp;
    // With four or more trumps gone, another round is considered only if both opponents may still
    // have one to lose.
    if (trumps.Played() > 3) return me.BothOpponentsMayHoldTrump() ? kGoOn : kGiveUp;
    if (me.MasterTrumps() >= 1) return playLeadTrumpCard(me);
    // A small trump can drive out the jack only while the jack is still to come. A second trump
    // must remain in my hand afterwards, and more than one must be outside.
    const bool canForceTheJack = trumps.Outside() > 1 && trumps.Mine() >= 2 && !trumps.Gone(Jack);
    return me.SideMasters() > 2 && canForceTheJack ? playSmallTrumpCard(me) : kGoOn;
}

Ruling PartnerInFirstTrumpRound(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (trumps.TimesLed() != 0 || !me.AnOpponentMayHoldTrump()) return kGoOn;
    // A master other than the jack is led only from three or more trumps, so that some length
    // remains behind it.
    if (me.MasterTrumps() >= 1) return TopTrumpIf(me, trumps.Holds(Jack) || trumps.Mine() > 2);
    return trumps.Played() < 4 && me.SideMasters() > 2 ? OrGiveUp(playSmallTrumpCard(me)) : kGoOn;
}

Ruling LeadAMasterIfItPays(const SeatPicture& me) {
    return TopTrumpIf(me, MasterTrumpIsWorthPlaying(me));
}

Ruling PartnerLeadsTowardsBidder(const SeatPicture& me) {
    return me.Trumps().Played() <= 1 ? playSmallTrumpCard(me) : kGoOn;
}

Ruling DefenderInSecondTrumpRound(const SeatPicture& me) {
    if (me.Trumps().TimesLed() != 1) return kGoOn;
    if (!me.AnOpponentMayHoldTrump()) return kGiveUp;
    return TopTrumpIf(me, me.SideMasters() >= 2 && me.Trumps().Mine() > 2 && me.MasterTrumps() > 1);
}

Ruling DefenderInFirstTrumpRound(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (trumps.TimesLed() != 0) return kGoOn;
    // Length makes up for masters: three trumps need two, four need only one. Both cases also need
    // two side masters, while five trumps with the jack need no further help.
    const bool hasStrongTrumps = (trumps.Mine() > 2 && me.MasterTrumps() > 1) ||
                                 (trumps.Mine() > 3 && me.MasterTrumps() >= 1);
    return TopTrumpIf(me, (trumps.Mine() > 4 && trumps.Holds(Jack)) ||
                              (me.SideMasters() >= 2 && hasStrongTrumps));
}

Ruling DefenderClearsTheWayForSideMasters(const SeatPicture& me) {
    if (me.MasterTrumps() > 0 || me.SideMasters() <= 2) return kGoOn;
    const Suit& trumps = me.Trumps();
    // A long jack suit is reason enough by itself. That branch does not check my trumps, so
    // OrGiveUp covers the hand that has none to lead.
    const bool worthClearing = HoldsLongJackSuit(me) || (me.AnOpponentMayHoldTrump() &&
                                                         trumps.Mine() > 2 && trumps.Outside() > 1);
    return worthClearing ? OrGiveUp(playSmallTrumpCard(me)) : kGoOn;
}

}  // namespace

Choice playTrumpSuitFirst(const SeatPicture& me) {
    if (me.IsBidder()) return playTrumpCardAsBidder(me);
    // Neither the bidder nor its partner means a defender.
    return me.Partner().IsBidder() ? playTrumpSuitAsBidderPartner(me) : playTrumpAsOpponent(me);
}

Choice playTrumpCardAsBidder(const SeatPicture& me) {
    // The rules for the two trump rounds exclude each other by TimesLed, so the rules after them
    // serve later rounds and the hands on which the round rules passed.
    return Decide(me, {
                          PlainCases,
                          BidderInSecondTrumpRound,
                          BidderInFirstTrumpRound,
                          BidderLeavesHarmlessTrumps,
                          AgainstOneTrumpHolder,
                          BidderDropsTheLastTwo,
                          BiddersLastWord,
                      });
}

Choice playTrumpSuitAsBidderPartner(const SeatPicture& me) {
    return Decide(me, {
                          PlainCases,
                          GuessWhileTrumpIsHidden,
                          GuardTheNine,
                          PartnerInSecondTrumpRound,
                          PartnerInFirstTrumpRound,
                          StopWhenOpponentsAreOut,
                          AgainstOneTrumpHolder,
                          LeadAMasterIfItPays,
                          PartnerLeadsTowardsBidder,
                      });
}

Choice playTrumpAsOpponent(const SeatPicture& me) {
    return Decide(me, {
                          PlainCases,
                          GuessWhileTrumpIsHidden,
                          GuardTheNine,
                          DefenderInSecondTrumpRound,
                          DefenderInFirstTrumpRound,
                          DefenderClearsTheWayForSideMasters,
                          StopWhenOpponentsAreOut,
                          AgainstOneTrumpHolder,
                          LeadAMasterIfItPays,
                      });
}

Choice findPredictAbleTrump(const SeatPicture& me) {
    // The guess is made only with a long jack suit to protect; otherwise the callers get no card.
    if (!HoldsLongJackSuit(me)) return kNoCard;
    for (const Suit& suit : me.SuitsFromAnywhere()) {
        const bool isNineDoubleton = suit.Mine() == 2 && suit.Holds(Nine);
        // Skips suits whose cards are worth keeping. Nine-seven is passed over as a doubleton,
        // nine-eight-seven is accepted.
        if (suit.Mine() > 3 || suit.Holds(Jack) || isNineDoubleton || suit.HoldsPair()) continue;
        return getMinCardOfType(suit);  // Even when I hold none of the suit.
    }
    return kNoCard;
}

}  // namespace com::ravik::cardgames::sendavo::play
