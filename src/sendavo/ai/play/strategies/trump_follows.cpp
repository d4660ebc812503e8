/*
 * Chooses the card for a trump lead, mainly from the second and third seats, with one ordered
 * table of rules for the bidder, one for its partner and one for the defenders. A rule names a
 * card, passes to the next with kGoOn, or ends the search without a card through kGiveUp. Order
 * therefore carries meaning: sure gains and ducks come first, rules for the first and second trump
 * rounds follow, and a plain choice between top and low closes each table. Moving a rule changes
 * which hands ever reach those below it.
 */
#include "sendavo/ai/play/strategies/trump_follows.h"

#include "sendavo/ai/play/strategies/cheap_trumps.h"
#include "sendavo/ai/play/terms/pickers.h"
#include "sendavo/ai/play/terms/trump_holding.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

// Rules for every role.

bool NoTrumpFollowsMine(const SeatPicture& me) {
    // Only Opponent2 is asked about. The bidder tests whether that seat may ruff, the other roles
    // whether it may hold a trump.
    return me.IsBidder() ? !me.Opponent2().MayRuff() : !me.Opponent2().MayHoldTrump();
}

bool TableHoldsTheBestTrump(const SeatPicture& me) {
    return me.Trumps().LiveCardsAbove(RankOf(me.TopOfLedSuit())) == 0;
}

bool PartnersTrumpHolds(const SeatPicture& me) {
    return me.PartnerIsWinning() && me.Partner().PlayedMaster();
}

// From two trumps without a master, bring the points home while they win the trick.
Ruling BankAWeakDoubleton(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (trumps.Mine() != 2 || me.MasterTrumps() > 0 || !NoTrumpFollowsMine(me)) return kGoOn;
    if (trumps.OnTable(Jack)) return kGoOn;
    if (trumps.HoldsFaceUp(Nine)) return TheNine(trumps);
    if (trumps.OnTable(Nine)) return kGoOn;
    const bool wins = trumps.HoldsFaceUp(Ace) || (trumps.HoldsFaceUp(Ten) && !trumps.OnTable(Ace));
    return wins ? AceOrTen(trumps) : kGoOn;
}

Ruling OnlyInSecondOrThirdSeat(const SeatPicture& me) {
    // Rules listed above this one in a table also serve the other seats; those below can count on
    // second or third seat.
    return me.IsSecond() || me.IsThird() ? kGoOn : kGiveUp;
}

Ruling PlayAsIfLast(const SeatPicture& me) {
    return NoTrumpFollowsMine(me) ? takeLeadByPossibleSmallTrumpSuit(me) : kGoOn;
}

Ruling GuardTheNine(const SeatPicture& me) {
    // With just two trumps, the small one goes so that the nine is left for a later round.
    return me.MasterTrumps() == 0 && HoldsNineDoubleton(me) ? playSmallTrumpCard(me) : kGoOn;
}

Ruling TopIfItPaysElseLow(const SeatPicture& me) {
    return MasterTrumpIsWorthPlaying(me) ? playLeadTrumpCard(me) : playSmallTrumpCard(me);
}

// The bidder's rules.

Ruling BidderDucksUnderTheBestTrump(const SeatPicture& me) {
    // The bidder still plays low here, where the other roles give up under the same trump.
    return TableHoldsTheBestTrump(me) ? OrGiveUp(playSmallTrumpCardKeepingPair(me)) : kGoOn;
}

Ruling BidderBehindPartnersMaster(const SeatPicture& me) {
    if (!PartnersTrumpHolds(me)) return kGoOn;
    const Suit& trumps = me.Trumps();
    // Overtaking the partner is considered only with two side masters, the jack not yet gone, and
    // no strong partner bid once trumps have been led before. Any one failure means a duck.
    if (me.SideMasters() < 2 || trumps.Gone(Jack) ||
        (me.PartnersTopBid() > 17 && trumps.TimesLed() > 0)) {
        return OrGiveUp(playSmallTrumpCardKeepingPair(me));
    }
    // Jack on nine spends both top trumps in one trick, which leaves my ace high with a ten or
    // king behind it.
    const bool canOvertake = me.Partner().PlayedCard() == trumps.Raw(Nine) &&
                             trumps.Holds(Jack, Ace) && trumps.HoldsAny(Ten, King);
    return canOvertake ? TheJack(trumps) : kGoOn;
}

Ruling BidderKeepsTheMasterForTheLastTrick(const SeatPicture& me) {
    // Both remaining cards are trumps, so the small one can go now while the master waits to take
    // the last trick.
    const bool applies = me.HandSize() == 2 && me.SideCards() == 0 && me.CanBeatLedSuit() &&
                         me.MasterTrumps() == 1 && NoTrumpFollowsMine(me);
    return applies ? playSmallTrumpCard(me) : kGoOn;
}

Ruling BidderPlaysSecondAsIfLast(const SeatPicture& me) {
    return me.IsSecond() ? PlayAsIfLast(me) : kGoOn;
}

Ruling BidderGuardsThePair(const SeatPicture& me) {
    // A pair among at most three trumps is easily broken, so the pick must spare it or end the
    // search.
    const bool applies = me.MasterTrumps() == 0 && me.Trumps().Mine() <= 3 && HidesTrumpPair(me);
    return applies ? OrGiveUp(playSmallTrumpCardKeepingPair(me)) : kGoOn;
}

Ruling BidderWinsTheSecondRound(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    // Two masters allow one to be played now and one kept for the next round, which pays when two
    // or more points are still outside.
    if (me.BothOpponentsMayRuff() && trumps.PointsOutside() >= 2 && me.MasterTrumps() >= 2) {
        return playLeadTrumpCard(me);
    }
    // A single pointless trump outside is not worth a master, but two trumps or one with points
    // are.
    const bool mayCatchATrump =
        me.Opponent2().MayRuff() && (trumps.Outside() > 1 || trumps.PointsOutside() > 0);
    if (trumps.HoldsFaceUp(Jack) && mayCatchATrump) return TheJack(trumps);
    if (!CanPlayMasterTrump(me)) return kGoOn;
    return TopTrumpIf(me, mayCatchATrump || (!me.Partner().MayRuff() && trumps.Mine() >= 2) ||
                              CanDrawTheLastTrump(me));
}

Ruling BidderInSecondTrumpRound(const SeatPicture& me) {
    // TimesLed leaves out the trick in progress, so 1 means that this is the second round and 0
    // the first.
    if (me.Trumps().TimesLed() != 1) return kGoOn;
    return FirstRuling(me,
                       {PlayAsIfLast, GuardTheNine, BidderGuardsThePair, BidderWinsTheSecondRound});
}

Ruling BidderThirdFromAWeakDoubleton(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (trumps.OnTable(Jack)) return kGoOn;
    if (trumps.Holds(Nine)) {
        const bool canWin = NoTrumpFollowsMine(me) && trumps.HoldsFaceUp(Nine);
        // A nine that cannot be sure of the trick is held back under the small trump.
        return canWin ? TheNine(trumps) : playSmallTrumpCard(me);
    }
    const bool canWin = trumps.HoldsFaceUp(Ace) && !trumps.OnTable(Nine) && NoTrumpFollowsMine(me);
    return canWin ? AceOrTen(trumps) : kGoOn;
}

Ruling BidderGuardsWeakTrumps(const SeatPicture& me) {
    if (me.MasterTrumps() > 0) return kGoOn;
    // A lone trump leaves no choice, and four or more need no guarding, so both pass on.
    switch (me.Trumps().Mine()) {
        case 2: return me.IsSecond() ? GuardTheNine(me) : BidderThirdFromAWeakDoubleton(me);
        case 3: return BidderGuardsThePair(me);
        default: return kGoOn;
    }
}

Ruling BidderPlaysThirdAsIfLast(const SeatPicture& me) {
    // This stands in the first-round rules and again in the bidder's own table, so third seat also
    // meets it after the second round.
    return me.IsThird() ? PlayAsIfLast(me) : kGoOn;
}

Ruling BidderFishesForTheNine(const SeatPicture& me) {
    const bool hasTwoMasters = me.MasterTrumps() >= 2;
    if (!JackWaitsForTheNine(me)) return TopTrumpIf(me, hasTwoMasters);
    // A master that is still face down cannot take this trick.
    const bool canWin = !OnlyMasterIsFaceDown(me);
    if (me.TablePoints() > 1 && canWin) return playLeadTrumpCard(me);
    switch (me.Trumps().Mine()) {
        case 5: return TopTrumpIf(me, canWin);
        // With four trumps any point on the table is worth winning. On a pointless trick a draw of
        // 0 or 1 plays low, and 2 takes the top trump only with two masters.
        case 4:
            if (me.TablePoints() > 0 && canWin) return playLeadTrumpCard(me);
            if (me.Draw(3) != 2) return playSmallTrumpCardKeepingPair(me);
            return TopTrumpIf(me, hasTwoMasters);
        case 3:
            // From second seat three trumps without a pair play low and leave the trick to the
            // seats behind.
            if (me.IsSecond() && !HidesTrumpPair(me)) return playSmallTrumpCard(me);
            return TopTrumpIf(me, canWin);
        default: return TopTrumpIf(me, hasTwoMasters);
    }
}

Ruling BidderWinsFromStrength(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    const bool hasSideMasters = me.SideMasters() >= 2;
    if (me.MasterTrumps() == 0) return hasSideMasters ? OrGiveUp(playSmallTrumpCard(me)) : kGoOn;
    // Spending a master needs support: a fourth trump, three trumps already played, three trumps
    // with two side masters, or a partner's bid of 18 or more.
    const bool hasBacking = trumps.Mine() > 3 || trumps.Played() >= 3 ||
                            (hasSideMasters && trumps.Mine() >= 3) || me.PartnersTopBid() > 17;
    return TopTrumpIf(me, hasBacking && CanPlayMasterTrump(me));
}

Ruling BidderInFirstTrumpRound(const SeatPicture& me) {
    if (me.Trumps().TimesLed() != 0) return kGoOn;
    return FirstRuling(me, {BidderGuardsWeakTrumps, BidderPlaysThirdAsIfLast,
                            BidderFishesForTheNine, BidderWinsFromStrength});
}

Ruling BidderStripsTheLeader(const SeatPicture& me) {
    return TopTrumpIf(me, CanStripTheTrumpHolder(me) && !me.Partner().MayRuff() &&
                              NoTrumpFollowsMine(me) && CanPlayMasterTrump(me));
}

Ruling BidderDropsTheLastTwo(const SeatPicture& me) {
    if (!LastTwoTrumpsMayFall(me) || !me.Opponent2().MayRuff()) return kGoOn;
    // A partner who may still hold a trump could lose it to the same lead, so two side masters are
    // asked for instead of one.
    return TopTrumpIf(me, me.SideMasters() >= (me.Partner().MayHoldTrump() ? 2 : 1));
}

// The rules of the bidder's partner and of the defenders.

Ruling GiveUpUnderTheBestTrump(const SeatPicture& me) {
    return me.Trumps().OnTable(Jack) || TableHoldsTheBestTrump(me) ? kGiveUp : kGoOn;
}

Ruling DuckBehindPartnersMaster(const SeatPicture& me) {
    return PartnersTrumpHolds(me) ? OrGiveUp(playSmallTrumpCardKeepingPair(me)) : kGoOn;
}

Ruling AgainstOneTrumpHolder(const SeatPicture& me) {
    if (!FacesOneTrumpHolder(me)) return kGoOn;
    // Stripping the holder comes before outlasting it, since the first spends the top trump and
    // the second saves it.
    if (CanStripTheTrumpHolder(me)) return playLeadTrumpCard(me);
    return CanOutlastTheTrumpHolder(me) ? playSmallTrumpCard(me) : kGoOn;
}

// Any fresh suit may be the bidder's hidden trump, in which case a point in it is safe.
Choice OfferBidderAPoint(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    // Third seat offers a point only on a pointless trick without the nine, while second seat
    // offers it regardless.
    const bool inTime =
        me.IsSecond() || (me.IsThird() && me.TablePoints() == 0 && !suit.OnTable(Nine));
    // A jack or nine in the suit is too good to expose, and a lone card or a short hand has
    // nothing to spare.
    const bool canSpare = me.HandSize() >= 4 && suit.Mine() >= 2 && suit.Lacks(Jack, Nine);
    return inTime && canSpare && suit.TimesLed() == 0 ? AceOrTen(suit) : kNoCard;
}

Ruling PartnerTakesWithAMaster(const SeatPicture& me) {
    // One master is enough for the bidder's partner; a defender wants two before it spends one in
    // the second round.
    return TopTrumpIf(me, me.MasterTrumps() >= 1);
}

Ruling PartnerInSecondTrumpRound(const SeatPicture& me) {
    if (me.Trumps().TimesLed() != 1) return kGoOn;
    return FirstRuling(me, {PlayAsIfLast, PartnerTakesWithAMaster, GuardTheNine});
}

Ruling PartnerRisksAPointThird(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (!me.IsThird() || me.MasterTrumps() > 0 || trumps.Lacks(Ace, Ten)) return kGoOn;
    // The ace goes up freely when the ten or a third trump backs it.
    if (trumps.Holds(Ace) && (trumps.Holds(Ten) || trumps.Mine() > 2)) return AceOrTen(trumps);
    // What is left is a ten without the ace, or a bare ace doubleton. Either is risked only on a
    // trick of at most one point, and then only on a draw of 1.
    const bool mayTry = trumps.Mine() >= 2 && me.TablePoints() <= 1 && !trumps.OnTable(Ace);
    return mayTry && me.Draw(2) == 1 ? AceOrTen(trumps) : kGoOn;
}

Ruling PartnerWinsFromStrength(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    // The jack suffices at any length; another master needs at least three trumps with it.
    return TopTrumpIf(me, trumps.Holds(Jack) || (trumps.Mine() > 2 && me.MasterTrumps() > 0));
}

Ruling PartnerInFirstTrumpRound(const SeatPicture& me) {
    if (me.Trumps().TimesLed() != 0) return kGoOn;
    return FirstRuling(me, {PartnerRisksAPointThird, GuardTheNine, PartnerWinsFromStrength});
}

Ruling PartnerPlaysAsIfLast(const SeatPicture& me) {
    // The partner takes on a single trump holder only when no trump can follow, a condition the
    // defenders' table does not set.
    return NoTrumpFollowsMine(me) ? FirstRuling(me, {PlayAsIfLast, AgainstOneTrumpHolder}) : kGoOn;
}

// The bidder has led or played low, so it may not hold the jack: now or never for the nine.
Ruling StrongDefenderRisksTheNine(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (!me.IsStrong() || !trumps.Unseen(Jack) || trumps.TimesLed() != 0) return kGoOn;
    if (!HoldsNineDoubleton(me) || !me.Opponent1().IsBidder()) return kGoOn;

    const bool opponent2HasLed = me.Opponent2().TimesOnLead() > 0;
    if (me.IsSecond()) {
        // The draw is made before the other reasons are looked at, so it happens even when one of
        // them already decides.
        const bool feelsLucky = me.Draw(2) == 1;
        const bool risks = me.Partner().TimesOnLead() == 0 || opponent2HasLed || feelsLucky;
        return risks ? TheNine(trumps) : kGoOn;
    }
    // Third seat leaves nothing to luck: all four conditions must hold.
    const bool risks =
        me.IsThird() && me.Opponent1().TimesOnLead() == 0 && opponent2HasLed && me.Seat() == 1;
    return risks ? TheNine(trumps) : kGoOn;
}

Ruling DefenderBehindWinningPartner(const SeatPicture& me) {
    if (!me.PartnerIsWinning()) return kGoOn;
    // Defenders bank a weak doubleton only behind a winning partner, while the bidder's side tries
    // it whoever is winning.
    return FirstRuling(me, {DuckBehindPartnersMaster, BankAWeakDoubleton});
}

Ruling DefenderTakesWithTwoMasters(const SeatPicture& me) {
    return TopTrumpIf(me, me.MasterTrumps() > 1);
}

Ruling DefenderInSecondTrumpRound(const SeatPicture& me) {
    if (me.Trumps().TimesLed() != 1) return kGoOn;
    return FirstRuling(me, {PlayAsIfLast, DefenderTakesWithTwoMasters, GuardTheNine});
}

Ruling DefenderInFirstTrumpRound(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    // Two trumps or fewer pass on to the later rules of the table.
    if (trumps.TimesLed() != 0 || trumps.Mine() <= 2) return kGoOn;
    if (me.MasterTrumps() == 0) return trumps.Holds(Nine) ? playSmallTrumpCard(me) : kGoOn;
    // With a master, four trumps headed by the jack or two side masters justify the top card.
    return TopTrumpIf(me, (trumps.Mine() > 3 && trumps.Holds(Jack)) || me.SideMasters() > 1);
}

}  // namespace

Choice playTrumpSuit_2_3(const SeatPicture& me) {
    if (me.IsBidder()) return playTrumpCardAsBidder_2_3(me);
    if (me.Partner().IsBidder()) return playTrumpSuitAsBidderPartner_2_3(me);
    return playTrumpAsOpponent_2_3(me);
}

Choice playTrumpCardAsBidder_2_3(const SeatPicture& me) {
    if (!me.TrumpLed()) return kNoCard;
    return Decide(me, {
                          CashOut,
                          BidderDucksUnderTheBestTrump,
                          BidderBehindPartnersMaster,
                          BankAWeakDoubleton,
                          BidderKeepsTheMasterForTheLastTrick,
                          OnlyInSecondOrThirdSeat,
                          BidderPlaysSecondAsIfLast,
                          BidderInSecondTrumpRound,
                          BidderInFirstTrumpRound,
                          BidderPlaysThirdAsIfLast,
                          BidderStripsTheLeader,
                          BidderDropsTheLastTwo,
                          TopIfItPaysElseLow,
                      });
}

Choice playTrumpSuitAsBidderPartner_2_3(const SeatPicture& me) {
    // This must come before the test for a trump lead, because the offer is meant for a suit not
    // yet known to be trump.
    if (me.TrumpHidden()) return OfferBidderAPoint(me);
    if (!me.TrumpLed()) return kNoCard;
    return Decide(me, {
                          CashOut,
                          GiveUpUnderTheBestTrump,
                          DuckBehindPartnersMaster,
                          BankAWeakDoubleton,
                          OnlyInSecondOrThirdSeat,
                          PartnerInSecondTrumpRound,
                          PartnerInFirstTrumpRound,
                          PartnerPlaysAsIfLast,
                          TopIfItPaysElseLow,
                      });
}

Choice playTrumpAsOpponent_2_3(const SeatPicture& me) {
    if (me.TrumpHidden() || !me.TrumpLed()) return kNoCard;
    // The gamble on the nine has to stand first, as a nine doubleton could otherwise fall through
    // to the low card at the foot of the table.
    return Decide(me, {
                          StrongDefenderRisksTheNine,
                          CashOut,
                          GiveUpUnderTheBestTrump,
                          DefenderBehindWinningPartner,
                          OnlyInSecondOrThirdSeat,
                          DefenderInSecondTrumpRound,
                          DefenderInFirstTrumpRound,
                          PlayAsIfLast,
                          AgainstOneTrumpHolder,
                          TopIfItPaysElseLow,
                      });
}

}  // namespace com::ravik::cardgames::sendavo::play
