/*
 * Picks cards for the last tricks by asking which honours can still be beaten: a nine that no
 * later player can catch, or points to add to the partner's trick.
 */
#include "sendavo/ai/play/terms/end_game.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

// With both jack and nine the jack is fed and the nine stays behind. A nine alone goes if the jack
// is unseen, or if an ace is the only other card.
Choice SpareHonour(const SeatPicture& me, const Suit& suit) {
    if (suit.Lacks(Nine)) return kNoCard;
    if (suit.Holds(Jack)) return suit.Pick(Jack);
    const bool aceStandsIn = me.HandSize() == 2 && suit.Holds(Ace);
    return aceStandsIn || !suit.Seen(Jack) ? suit.Pick(Nine) : kNoCard;
}

// Once jack and nine have both been seen, the ace is the best card left and is kept.
Choice ExposedAce(const Suit& suit) { return suit.Seen(Jack, Nine) ? kNoCard : suit.Pick(Ace); }

}  // namespace

Choice NineThatCannotBeCaught(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    if (suit.Seen(Jack) || me.Opponent2().MayHold(suit)) return kNoCard;
    const bool playsLast = me.IsThird() || (me.IsSecond() && me.Partner().IsVoidIn(suit));
    return playsLast ? suit.Pick(Nine) : kNoCard;
}

bool PartnerLooksSafeFromThirdSeat(const SeatPicture& me) {
    const bool playedMaster = me.Partner().PlayedMaster();
    if (me.TrumpLed()) return !me.AnOpponentMayRuff() || me.Trumps().Played() == 7 || playedMaster;
    return playedMaster && !me.IsRuffed() && !me.Opponent2().MayRuff();
}

Choice FeedCard(const SeatPicture& me) {
    // A need of 5 with 3 on the table leaves 2, which a nine or a jack meets. At zero or below,
    // the first card will do.
    const int missing = me.Need() - me.TablePoints();
    return me.FirstCard([&](Choice card) { return me.PointsOf(card) >= missing; })
        .Or(me.Suits().First([&](const Suit& suit) { return SpareHonour(me, suit); }))
        .Or(me.Suits().First(ExposedAce));
}

}  // namespace com::ravik::cardgames::sendavo::play
