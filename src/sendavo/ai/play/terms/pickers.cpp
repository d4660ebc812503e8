/*
 * Turns a wish such as "smallest trump" into one card of the hand, by building a set of allowed
 * ranks and taking the highest or lowest held card within it.
 */
#include "sendavo/ai/play/terms/pickers.h"

namespace com::ravik::cardgames::sendavo::play {

Choice getCardIndexOfTypeAndValue(const Suit& suit, int points) {
    // An ace and a ten are both worth one point, so the ace is taken first.
    return suit.Highest(Ranks::Worth(points) - suit.FaceDown());
}

Choice playSmallCardKeepingPair(const Suit& suit) {
    const Choice card = suit.Lowest(Except(suit.HoldsPair() ? kPair : Ranks{}));
    // Nine and jack alone leave the nine as the lowest card, so nothing is led.
    if (!card || card == suit.Pick(Nine)) return kNoCard;
    // The card is real by now, so it cannot match a Pick that found nothing.
    if (suit.Mine() == 3 && (card == suit.Pick(Ace) || card == suit.Pick(Ten))) return kNoCard;
    return card;
}

Choice findASmallSuit(const SeatPicture& me) {
    return me.LedSuit().Lowest(Except(me.LedSuit().FaceDown()));
}

Choice playSmallSuitSuitKeepingPair(const SeatPicture& me) {
    return me.LedSuit().Lowest(Except(Spared(me, me.LedSuit())));
}

Choice ClimbPast(const SeatPicture& me, Rank kept) {
    const Suit& suit = me.LedSuit();
    return suit.Highest(suit.Beating(me.TopOfLedSuit()) - Ranks{kept});
}

Choice playLeadTrumpCard(const SeatPicture& me) {
    return me.Trumps().Highest(Except(me.Trumps().FaceDown()));
}

Choice playSmallTrumpCard(const SeatPicture& me) {
    return me.Trumps().Lowest(Except(me.Trumps().FaceDown()));
}

Choice playSmallTrumpCardKeepingPair(const SeatPicture& me) {
    return me.Trumps().Lowest(Except(Spared(me, me.Trumps())));
}

Choice TrumpWithSmallCard(const SeatPicture& me) {
    // Unlike the pickers above, this one may return the face-down card.
    return me.Trumps().Lowest(me.Trumps().Beating(me.TopRuff()));
}

Ranks Spared(const SeatPicture& me, const Suit& suit) {
    return me.TrumpHidden() && suit.HoldsPair() ? suit.FaceDown() | kPair : suit.FaceDown();
}

}  // namespace com::ravik::cardgames::sendavo::play
