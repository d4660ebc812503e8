/*
 * Throws a card from a short, hardly played side suit instead of ruffing, if the trick is the
 * partner's or cheap enough to lose. A singleton is tried first, then a doubleton once the trump
 * is known. The chosen card is not judged by its points on the way; checkGapCardValidity does that
 * as a separate step.
 */
#include "sendavo/ai/play/strategies/gap_cards.h"

#include "sendavo/ai/play/terms/pickers.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

bool IsFreshSideSuit(const SeatPicture& me, const Suit& suit) {
    return !me.IsKnownTrump(suit) && suit.Played() <= 1;
}

bool CanAffordToLoseTheTrick(const SeatPicture& me) {
    if (me.TablePoints() > 1) return false;
    const bool biddersPointsAreAtStake = me.Partner().IsBidder() && me.TablePoints() > 0;
    return me.TheirShortfall() >= (me.IsFourth() && !biddersPointsAreAtStake ? 2 : 4);
}

bool BiddersPartnerRuffsSecond(const SeatPicture& me) {
    if (!me.IsSecond() || !me.Partner().IsBidder()) return false;
    return me.TablePoints() > 0 || (me.TrumpHidden() && me.Draw(2) == 1);
}

bool IsCheapEnoughToThrow(const SeatPicture& me, int points) {
    if (me.PartnerTakesTheTrick()) return true;
    if (me.IsSecond() && me.TablePoints() > 0 && points > 0) return false;
    if (me.Partner().IsBidder()) return me.LedSuit().TimesLed() > 0 && points < 2;
    const bool isNine = points == PointsOfRank(Nine);
    if (me.IsUsersPartner() && isNine && me.IsSecond() != me.IsBidder()) return false;
    return me.IsBidder() || !me.IsThird() || points <= 1;
}

}  // namespace

Choice skipTrumpPlayGapCard(const SeatPicture& me) {
    if (me.IsSingleHand()) return kNoCard;
    const bool partnerWins = me.PartnerTakesTheTrick();
    if (!partnerWins && !CanAffordToLoseTheTrick(me)) return kNoCard;
    if (BiddersPartnerRuffsSecond(me)) return kNoCard;
    if (!me.KnowsTrump()) return getSingleGapCard(me);
    // Emptying a suit helps only a hand that has a trump to ruff with later.
    if (me.Trumps().Mine() == 0 || me.SideCards() == 0) return kNoCard;
    return getSingleGapCard(me).Or(getOneOfTwoCards(me, partnerWins));
}

Choice checkGapCardValidity(const SeatPicture& me, Choice selected) {
    return IsCheapEnoughToThrow(me, me.PointsOf(selected)) ? selected : kNoCard;
}

Choice getSingleGapCard(const SeatPicture& me) {
    for (const Suit& suit : me.Suits()) {
        if (!IsFreshSideSuit(me, suit) || suit.Mine() != 1 || suit.Holds(Jack)) continue;
        // The first singleton that qualifies settles the search: if its nine should win a trick,
        // no other singleton is tried.
        const bool willWinATrick = suit.HoldsBoss(Nine) && !me.AnOpponentCanRuff(suit);
        return willWinATrick ? kNoCard : suit.Lowest();
    }
    return kNoCard;
}

Choice getOneOfTwoCards(const SeatPicture& me, bool max) {
    return me.Suits().First([&](const Suit& suit) {
        if (!IsFreshSideSuit(me, suit) || suit.Mine() != 2 || suit.HoldsAny(Jack, Nine)) {
            return kNoCard;
        }
        return max ? getMaxCardOfType(suit) : getMinCardOfType(suit);
    });
}

}  // namespace com::ravik::cardgames::sendavo::play
