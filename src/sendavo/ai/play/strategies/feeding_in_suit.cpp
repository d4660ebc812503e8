/*
 * Adds points in the led suit to a trick that the partner is going to take. One function picks the
 * nine, ace or ten straight away and treats a trump lead apart. On the partner's ruff, Decide asks
 * a list of rulings in order: kGoOn passes to the next, while a card or kGiveUp ends the search.
 * Both lean on the CanSpare tests, which ask whether the hand can do without the card.
 */
#include "sendavo/ai/play/strategies/feeding_in_suit.h"

#include "sendavo/ai/play/terms/pickers.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

// A card can be spared when the next one down takes its place, or when its suit will not be led
// against me again.

bool CanSpareTheNine(const Suit& suit) {
    return suit.HoldsHeirOf(Nine, Queen) || suit.CountUnseen() == 0;
}

bool CanSpareTheAce(const Suit& suit) {
    // In an unplayed suit a holding of two, or of four and more, counts as unlikely to win, but
    // one of three does not.
    const bool isUnlikelyToWin = suit.Played() == 0 && (suit.Mine() == 2 || suit.Mine() > 3);
    return suit.HoldsHeirOf(Ace, Eight) || suit.CountUnseen() == 0 || isUnlikelyToWin;
}

bool CanSpareTheTen(const Suit& suit) {
    return suit.HoldsHeirOf(Ten, Eight) || suit.Mine() > 1 || suit.CountUnseen() == 1;
}

// The nine is still out, and would catch my point in the next round of trumps.
Choice FeedPartnersJackOfTrumps(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    const bool applies = trumps.OnTable(Jack) && trumps.Unseen(Nine) && trumps.Mine() == 2;
    return applies ? AceOrTen(trumps) : kNoCard;
}

// On the partner's ruff.

bool GamblesTheNine(const SeatPicture& me) {
    return me.Trumps().Played() <= 3 && !me.IsBidder() && me.Draw(3) == 1;
}

Ruling MakeTheTarget(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    // Two points from the nine close a gap of 2, while the ace or ten closes only a gap of 1.
    if (suit.Holds(Nine) && me.Shortfall() <= 2) return TheNine(suit);
    return me.Shortfall() <= 1 ? AceOrTen(suit) : kGoOn;
}

Ruling FeedFromANineThatTheTrickPromotes(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    // The jack on the table leaves play with this trick, so the nine becomes boss afterwards and
    // is worth keeping unless it can be spared.
    if (suit.Lacks(Nine) || !suit.OnTable(Jack)) return kGoOn;
    if (CanSpareTheNine(suit)) return TheNine(suit);
    if (suit.Holds(Ten)) return suit.Pick(Ten);
    return GamblesTheNine(me) ? TheNine(suit) : kGoOn;
}

Ruling FeedFromANineUnderTheJack(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    if (suit.Lacks(Nine) || suit.Seen(Jack)) return kGoOn;
    const bool isUnlikelyToWin = suit.Mine() == 2 || suit.Mine() > 3 || suit.CountUnseen() <= 1;
    const bool feeds = suit.HoldsHeirOf(Nine, Queen) || isUnlikelyToWin || GamblesTheNine(me);
    // Giving up when the chosen card is missing keeps FeedTheAce and FeedTheTen from being asked.
    return OrGiveUp(suit.Pick(feeds ? Nine : Ten));
}

Ruling FeedTheAce(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    if (suit.Lacks(Ace)) return kGoOn;
    if (CanSpareTheAce(suit)) return suit.Pick(Ace);
    const bool isNearTheTop = suit.OnTable(Jack) || suit.OnTable(Nine) || suit.Gone(Jack, Nine);
    // Giving up instead of going on also holds back the ten, which FeedTheTen might otherwise
    // play.
    if (isNearTheTop) return kGiveUp;
    return suit.Mine() > 3 || suit.CountUnseen() <= 2 || me.Draw(2) == 1 ? suit.Pick(Ace) : kGiveUp;
}

Ruling FeedTheTen(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    if (suit.Lacks(Ten)) return kGoOn;
    const bool isPromoted = suit.OnTable(Jack) || suit.OnTable(Nine) || suit.OnTable(Ace);
    return !isPromoted || CanSpareTheTen(suit) || me.Draw(2) == 1 ? suit.Pick(Ten) : kGoOn;
}

}  // namespace

Choice playTopSuitPointIfPartnerWillGainer(const SeatPicture& me) {
    if (me.IsSingleHand() || me.HidesSeventhCardOfLedSuit()) return kNoCard;
    if (!me.PartnerTakesTheTrick()) return kNoCard;
    const Suit& suit = me.LedSuit();
    if (me.IsKnownTrump(suit)) return FeedPartnersJackOfTrumps(me);
    // A nine that is held back offers the ten in its place; the ace is not considered.
    if (suit.Holds(Nine))
        return suit.Pick(me.Shortfall() <= 2 || CanSpareTheNine(suit) ? Nine : Ten);
    const bool canSpare = suit.Holds(Ace) ? CanSpareTheAce(suit) : CanSpareTheTen(suit);
    return me.Shortfall() <= 1 || canSpare ? AceOrTen(suit) : kNoCard;
}

Choice playSuitPointIfPartnerWillGainerByTrump(const SeatPicture& me) {
    if (me.HidesSeventhCardOfLedSuit() || !me.PartnerTakesTheTrick()) return kNoCard;
    if (!me.PartnerHasTopRuff()) return kNoCard;
    return Decide(me, {
                          MakeTheTarget,
                          FeedFromANineThatTheTrickPromotes,
                          FeedFromANineUnderTheJack,
                          FeedTheAce,
                          FeedTheTen,
                      });
}

}  // namespace com::ravik::cardgames::sendavo::play
