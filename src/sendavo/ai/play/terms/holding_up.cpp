/*
 * Judges when the best card of the led suit should wait, from the trumps already gone, the bid and
 * who sits behind whom.
 */
#include "sendavo/ai/play/terms/holding_up.h"

#include "sendavo/ai/play/terms/pickers.h"

namespace com::ravik::cardgames::sendavo::play {

bool TrumpsAreWellDrawn(const SeatPicture& me) {
    return me.Trumps().Played() > 3 || me.Trumps().TimesLed() > 1;
}

bool BidPointsToTrumpPair(const SeatPicture& me) {
    // Holding both king and queen myself rules this out, since the bid cannot then rest on someone
    // else's pair.
    return me.IsTrumpGuess(me.LedSuit()) && me.Bid() > 18 && me.LedSuit().Lacks(Queen, King);
}

bool HoldsUpOnAHunch(const SeatPicture& me) {
    if (!me.IsTrumpGuess(me.LedSuit()) || me.LedSuit().TimesLed() > 0) return false;
    // Below 17 no draw is made. At 17 it is taken from three, above that from two.
    return me.Bid() >= 17 && me.Draw(me.Bid() == 17 ? 3 : 2) == 1;
}

bool SitsOverBiddersSuit(const SeatPicture& me) {
    return me.Opponent1().IsBidder() && me.Opponent2().IsVoidIn(me.LedSuit());
}

Ruling DefendWithTheJack(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    // If the jack is not mine to play, TheJack finds nothing and the next rule is asked.
    if (suit.Mine() > 2 && suit.PointsPlayed() > 2 && suit.Gone(Nine)) return TheJack(suit);
    if (!SitsOverBiddersSuit(me)) return kGoOn;

    const bool partnerIsVoid = me.Partner().IsVoidIn(suit);
    if (partnerIsVoid && !me.Opponent2().MayRuff() && suit.Outside() >= 2) {
        // ClimbPast tries to win without the jack, and only then is the lowest card played.
        return ClimbPast(me, Jack).Or(findASmallSuit(me));
    }
    const bool suitComesAgain = suit.Played() <= (partnerIsVoid ? 4 : 3) && suit.Mine() < 4;
    return suitComesAgain ? findASmallSuit(me) : kGoOn;
}

}  // namespace com::ravik::cardgames::sendavo::play
