/*
 * Follows a trump lead, and returns kNoCard when the led suit is not a known trump. The main
 * choice collects the trumps that win the trick, leaves out the spared ones, and climbs with the
 * highest if it would be caught later. Otherwise it ducks with a small trump or wins with the
 * lowest winner. The other two functions only duck: under the partner's winning card, or when
 * nothing in hand can win.
 */
#include "sendavo/ai/play/strategies/cheap_trumps.h"

#include "sendavo/ai/play/terms/pickers.h"
#include "sendavo/ai/play/terms/trump_holding.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

// A later jack or nine would catch the lone point, as with ace and seven in hand while both are
// still out.
bool HoldsExposedPointDoubleton(const Suit& trumps) {
    return trumps.Mine() == 2 && trumps.HoldsAny(Ace, Ten) && trumps.Lacks(Jack, Nine) &&
           !trumps.Seen(Jack, Nine);
}

bool TopTrumpWouldBeCaughtLater(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (HoldsExposedPointDoubleton(trumps)) return true;
    if (trumps.Mine() == 3) return trumps.Holds(Nine, Ace) && trumps.Unseen(Jack);
    if (trumps.Mine() != 2) return false;
    return (trumps.Holds(Nine) && trumps.Unseen(Jack)) || me.MasterTrumps() == 0;
}

bool SavesTheNineFromTheJack(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    // Two points in all, with the nine among them, means that no ace or ten stands beside it, as
    // in nine, king and seven.
    return trumps.TimesLed() == 0 && !trumps.Gone(Jack) && trumps.Mine() > 2 &&
           trumps.MyPoints() == 2 && trumps.Holds(Nine) && !me.Partner().IsBidder();
}

bool SavesTheNineForAPoint(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    const auto mayYetFall = [&](Rank rank) { return trumps.Lacks(rank) && !trumps.OnTable(rank); };
    return me.MasterTrumps() == 1 && trumps.HoldsBoss(Nine) && trumps.MyPoints() == 2 &&
           (mayYetFall(Ace) || mayYetFall(Ten));
}

bool SavesTheMasterToKeepControl(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    // Exactly one opponent may hold trumps, so with the partner out they all sit in one hand.
    // Holding three against two outside is such a case.
    return me.Opponent1().MayHoldTrump() != me.Opponent2().MayHoldTrump() &&
           !me.Partner().MayHoldTrump() && me.MasterTrumps() == 1 && trumps.Outside() > 1 &&
           trumps.Mine() == trumps.Outside() + 1;
}

bool ShouldDuck(const SeatPicture& me) {
    if (me.PartnerIsWinning() && me.MasterTrumps() < 3) return true;
    if (me.TablePoints() > 1) return false;
    const Suit& trumps = me.Trumps();
    const bool hasOneWinner = trumps.Beating(me.TopOfLedSuit()).Count() == 1;
    return SavesTheNineFromTheJack(me) ||
           (hasOneWinner && JackWaitsForTheNine(me) && trumps.PointsPlayed() <= 1) ||
           SavesTheNineForAPoint(me) || (hasOneWinner && SavesTheMasterToKeepControl(me));
}

}  // namespace

Choice takeLeadByPossibleSmallTrumpSuit(const SeatPicture& me) {
    if (!me.IsKnownTrump(me.LedSuit())) return kNoCard;
    const Suit& trumps = me.Trumps();
    if (HoldsExposedPointDoubleton(trumps) && trumps.OnTable(Jack) && me.PartnerIsWinning()) {
        return AceOrTen(trumps);
    }
    const Ranks winners = trumps.Beating(me.TopOfLedSuit()) - Spared(me, trumps);
    if (TopTrumpWouldBeCaughtLater(me)) {
        // An empty set of winners gives no card here, and the duck or cheap win below is tried
        // instead.
        if (const Choice top = trumps.Highest(winners)) return top;
    }
    return ShouldDuck(me) ? playSmallTrumpCardKeepingPair(me) : trumps.Lowest(winners);
}

Choice giveLeadToPartner(const SeatPicture& me) {
    if (!me.PartnerIsWinning() || !me.IsKnownTrump(me.LedSuit())) return kNoCard;
    if (!me.IsFourth() && !me.Partner().PlayedMaster()) return kNoCard;
    return playSmallTrumpCardKeepingPair(me);
}

Choice playSmallTrumpSuit4thTimeIfPartnerAndPlayerNotGainer(const SeatPicture& me) {
    if (!me.IsKnownTrump(me.LedSuit()) || me.CanBeatLedSuit()) return kNoCard;
    if (me.isPartnerWillHaveLead() || me.PartnerIsWinning()) return kNoCard;
    return playSmallTrumpCard(me);
}

}  // namespace com::ravik::cardgames::sendavo::play
