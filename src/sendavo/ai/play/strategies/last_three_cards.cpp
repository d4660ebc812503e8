/*
 * Chooses a card when a strong player has three left and the trump is shown, by putting a short
 * list of rulings to the seat picture. The rulings look in turn for a nine that can slip through,
 * a guarded nine to keep, a partner to feed, and a high card to unload while two trumps are still
 * outside. A ruling that doesn't apply answers kGoOn and leaves the question to the next. Outside
 * its conditions the entry point answers kNoCard, and the four card entry point does so in every
 * case.
 */
#include "sendavo/ai/play/strategies/last_three_cards.h"

#include "sendavo/ai/play/terms/end_game.h"
#include "sendavo/ai/play/terms/pickers.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

Ruling SlipTheNineThrough(const SeatPicture& me) {
    return me.LedSuit().Mine() == 2 ? NineThatCannotBeCaught(me) : kGoOn;
}

// While some trumps are unseen the answer is no. In the fourth seat a gap of 2 is close enough to
// matter, so a target of 5 with 3 points on the table counts unless the partner is winning.
// Earlier seats allow a gap of 3, but need a trump lead seen from the second seat, or a master
// from Opponent1.
bool ANineWouldCostTheContract(const SeatPicture& me) {
    if (me.Trumps().CountSeen() < kRankCount) return false;
    const int theirGap = me.TheirTarget() - me.TablePoints();
    if (me.IsFourth()) return !me.PartnerIsWinning() && theirGap <= 2;
    return theirGap <= 3 && (me.TrumpLed() ? me.IsSecond() : me.Opponent1().PlayedMaster());
}

// Of two nines, the one with a guard and no jack above it is worth keeping.
Ruling KeepTheGuardedNine(const SeatPicture& me) {
    if (me.Trumps().Mine() > 0 || me.CanFollow() || me.HandPoints() >= 6) return kGoOn;
    const auto holdsNine = [](const Suit& suit) { return suit.Holds(Nine); };
    if (me.Suits().Count(holdsNine) != 2 || ANineWouldCostTheContract(me)) return kGoOn;
    // Two nines among three cards leave room for only one doubleton, and it must hold one of them.
    // The first card outside that suit is therefore the other nine, which is the one thrown.
    for (const Suit& suit : me.Suits()) {
        if (suit.Mine() != 2 || suit.CountSeen() > 4 || !suit.Gone(Jack)) continue;
        return me.FirstCard([&](Choice card) { return me.SuitOf(card) != suit; });
    }
    return kGoOn;
}

// The comparison is strict, so equal points keep the earlier card: points of 1, 2 and 2 give the
// second. It reads three choices and so needs the full hand of three.
Choice RichestCard(const SeatPicture& me) {
    Choice richest = kFirstCard;
    for (const Choice card : {Choice{1}, Choice{2}}) {
        if (me.PointsOf(card) > me.PointsOf(richest)) richest = card;
    }
    return richest;
}

// From the fourth seat the partner's win can be read off the table, while the third seat has to
// rely on an estimate. With three side masters the whole hand is winners, so points alone choose.
Ruling FeedPartner(const SeatPicture& me) {
    const bool partnerWins =
        me.IsThird() ? PartnerLooksSafeFromThirdSeat(me) : me.IsFourth() && me.PartnerIsWinning();
    if (!partnerWins || me.Trumps().Mine() > 0) return kGoOn;
    return me.SideMasters() == 3 ? RichestCard(me) : FeedCard(me);
}

// With two trumps outside, the last two tricks are likely to be theirs: points go now or never.

Choice UnloadHighCard(const SeatPicture& me) {
    if (me.CanFollow()) return getMaxCardOfType(me.LedSuit());
    const int trumps = me.Trumps().Mine();
    // Comparing the two counts accepts a hand with no trumps (0 and 0) or a lone master trump (1
    // and 1). A lone trump that can be beaten gives 0 and 1, and no card.
    return trumps <= 1 && me.MasterTrumps() == trumps ? me.FirstSideCard() : kNoCard;
}

bool SecondSeatUnloads(const SeatPicture& me) {
    if (me.Opponent2().MayRuff() || me.Partner().MayRuff()) return false;
    const Suit& suit = me.LedSuit();
    return me.CanFollow() || (me.Partner().MayHold(suit) && me.Opponent2().IsVoidIn(suit) &&
                              !me.isThisCardIsLeadCard(me.TopOfLedSuit()));
}

bool ThirdSeatUnloads(const SeatPicture& me) {
    if (me.IsRuffed() || !me.Partner().PlayedMaster()) return false;
    const bool nobodyRuffsAfterMe = !me.Partner().MayRuff() && !me.Opponent2().MayRuff();
    // A possible ruff behind me is put up with while some of the led suit is unseen, because a
    // player who still holds the suit must follow.
    return nobodyRuffsAfterMe || me.LedSuit().CountSeen() < kRankCount;
}

bool FourthSeatUnloads(const SeatPicture& me) {
    if (me.Partner().MayRuff() || me.BothOpponentsMayRuff()) return false;
    if (me.PartnerIsWinning()) return true;
    return me.CanFollow() && !me.IsRuffed() && !me.Trumps().Beating(me.TopOfLedSuit()).IsEmpty();
}

Ruling UnloadBeforeTheLastTwoTrumps(const SeatPicture& me) {
    if (me.Trumps().Outside() != 2 || me.TrumpLed()) return kGoOn;
    const bool unloads = (me.IsSecond() && SecondSeatUnloads(me)) ||
                         (me.IsThird() && ThirdSeatUnloads(me)) ||
                         (me.IsFourth() && FourthSeatUnloads(me));
    return unloads ? UnloadHighCard(me) : kGoOn;
}

}  // namespace

Choice playForLast3Card(const SeatPicture& me) {
    if (me.HandSize() != 3 || me.TrumpHidden() || !me.IsStrong()) return kNoCard;
    // Three master trumps win in whatever order they are played, and a single playable card leaves
    // nothing to decide.
    if (me.MasterTrumps() == 3 || me.CountPlayable() == 1) return kNoCard;
    return Decide(me, {
                          SlipTheNineThrough,
                          KeepTheGuardedNine,
                          FeedPartner,
                          UnloadBeforeTheLastTwoTrumps,
                      });
}

Choice playForLast4Card(const SeatPicture& me) {
    if (me.HandSize() == 4 && me.TrumpShown()) me.AskWhoHoldsTrumps();
    return kNoCard;
}

}  // namespace com::ravik::cardgames::sendavo::play
