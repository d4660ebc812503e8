/*
 * Answers when a count of masters, outside trumps or points settles the play, and otherwise
 * returns no card. The two rules about points run in a fixed order, the ruff that makes the target
 * before the throw of a loser. The ruff that claims the remaining tricks is a separate entry, and
 * the one rule here that shows a hidden trump.
 */
#include "sendavo/ai/play/strategies/sure_things.h"

#include "sendavo/ai/play/terms/pickers.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

int PointsOfTheBestCardOut(const SeatPicture& me) {
    for (const Rank rank : {Jack, Nine}) {
        const auto isOut = [rank](const Suit& suit) { return suit.Outstanding(rank); };
        if (me.Suits().Any(isOut)) return PointsOfRank(rank);
    }
    return PointsOfRank(Ace);
}

bool CanAffordToThrow(const SeatPicture& me, Choice loser) {
    const int pointsGiven = me.TablePoints() + me.PointsOf(loser);
    if (me.IsFourth()) return pointsGiven < me.TheirNeed();
    // Later seats may add their best card, and from second seat one point more. If that card
    // counts 3, a pointless loser on an empty table risks 0 + 3 + 1 = 4 and passes the limit
    // below; one point on the table makes it 5 and fails.
    const int worstLoss = pointsGiven + PointsOfTheBestCardOut(me) + (me.IsSecond() ? 1 : 0);
    if (me.IsSecond() &&
        (me.PartnerSignalled(me.SuitOf(loser)) || pointsGiven > 1 || worstLoss > 4)) {
        return false;
    }
    return worstLoss < me.TheirNeed();
}

}  // namespace

Choice playSomeConstantCase(const SeatPicture& me) {
    if (const Choice ruff = trumpWithLeadTrumpCardToMeetTargetPoint(me)) return ruff;
    return skipOneSmallCardIfOtherAreLeadCard(me);
}

Choice trumpWithLeadTrumpCardToMeetTargetPoint(const SeatPicture& me) {
    if (me.TrumpHidden() || me.TrumpLed() || me.IsLeading() || me.CanFollow()) return kNoCard;
    const bool makesTheTarget = me.Need() > 0 && me.MasterTrumps() > 0 && me.Shortfall() <= 0;
    return makesTheTarget ? playLeadTrumpCard(me) : kNoCard;
}

Choice skipOneSmallCardIfOtherAreLeadCard(const SeatPicture& me) {
    if (!me.IsStrong() || me.TrumpHidden() || me.TrumpLed()) return kNoCard;
    const Suit& trumps = me.Trumps();
    if (trumps.Mine() == 0 || trumps.CountUnseen() > 0) return kNoCard;
    // Trumps must all be masters, and exactly one side card must not be.
    if (me.MasterTrumps() < trumps.Mine() || me.SideMasters() != me.SideCards() - 1) return kNoCard;
    const Choice loser = me.FirstCard([&](Choice card) { return !me.IsMaster(card); });
    return me.MayPlay(loser) && CanAffordToThrow(me, loser) ? loser : kNoCard;
}

Choice trumpWithLeadOrSmallTrumpCardToGetAllLead(const SeatPicture& me) {
    if (me.IsSingleHand() || !me.KnowsTrump() || !me.HoldsOnlyTrumpsAndMasters()) return kNoCard;
    // Each outside trump needs a master to draw it. Three masters against two leave one to ruff
    // with; two against two leave none, so the bidder ruffs low and keeps both.
    const int spareMasters = me.MasterTrumps() - me.Trumps().Outside();
    const bool canRuffLow = me.IsBidder() && spareMasters == 0 && me.Trumps().Mine() >= 2;
    if (spareMasters <= 0 && !canRuffLow) return kNoCard;
    me.ShowTrump();
    return canRuffLow ? playSmallTrumpCard(me) : playLeadTrumpCard(me);
}

}  // namespace com::ravik::cardgames::sendavo::play
