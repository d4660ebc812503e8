/*
 * Follows the led suit with its jack, nine, ace or ten when that card is boss, or with a highest
 * card that carries no points. The jack, nine and ace first pass a gate that asks whether a ruff
 * has already decided the trick; the ten has none. A result of kNoCard means that no card was
 * chosen here.
 */
#include "sendavo/ai/play/strategies/boss_follows.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

Choice FollowWithBoss(const SeatPicture& me, Rank rank) {
    if (me.HidesSeventhCardOfLedSuit() || !me.LedSuit().HoldsBoss(rank)) return kNoCard;
    return me.LedSuit().Pick(rank);
}

// The second seat needs no test, because only the lead lies before it and a lead cannot be a ruff.
bool PlaysAfterARuff(const SeatPicture& me) {
    return (me.IsThird() || me.IsFourth()) && !me.TrumpLed() && me.IsRuffed();
}

// From the third seat an opponent still plays after me and could overruff, so the partner's ruff
// counts as final only in the fourth.
bool PartnersRuffStands(const SeatPicture& me) { return me.IsFourth() && me.PartnerHasTopRuff(); }

}  // namespace

Choice playJackOfType(const SeatPicture& me) {
    return shouldPlayJack(me) ? FollowWithBoss(me, Jack) : kNoCard;
}

Choice play9OfType(const SeatPicture& me) {
    return shouldPlay9(me) ? FollowWithBoss(me, Nine) : kNoCard;
}

Choice playAOfType(const SeatPicture& me) {
    return shouldPlayA(me) ? FollowWithBoss(me, Ace) : kNoCard;
}

Choice play10OfType(const SeatPicture& me) { return FollowWithBoss(me, Ten); }

Choice takeLeadBySmallSuitCard(const SeatPicture& me) {
    if (me.TrumpShown() && me.IsRuffed()) return kNoCard;
    if (me.HidesSeventhCardOfLedSuit() || !me.hasLeadSuit()) return kNoCard;
    const Choice highest = me.LedSuit().Highest();
    return me.PointsOf(highest) == 0 ? highest : kNoCard;
}

bool shouldPlayJack(const SeatPicture& me) {
    if (me.IsSingleHand() || !PlaysAfterARuff(me)) return true;
    return PartnersRuffStands(me) && shouldPlayJackIfPartnerTrumped(me);
}

bool shouldPlay9(const SeatPicture& me) {
    if (me.HidesSeventhCardOfLedSuit()) return false;
    return !PlaysAfterARuff(me) || (PartnersRuffStands(me) && shouldPlay9IfPartnerTrumped(me));
}

bool shouldPlayA(const SeatPicture& me) { return !PlaysAfterARuff(me) || PartnersRuffStands(me); }

bool shouldPlayJackIfPartnerTrumped(const SeatPicture& me) {
    return me.IsSingleHand() || me.Shortfall() < 4 || me.RuffsOnTable() > 0;
}

bool shouldPlay9IfPartnerTrumped(const SeatPicture& me) {
    return me.Shortfall() <= 2 || me.RuffsOnTable() > 0;
}

}  // namespace com::ravik::cardgames::sendavo::play
