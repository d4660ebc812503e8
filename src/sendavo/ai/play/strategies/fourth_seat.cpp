/*
 * Decides what the last seat plays, when no card can follow mine. In the led suit, a list of
 * rulings runs until one returns a card or gives up: first plain gains and lost tricks, then
 * points worth banking, and last whether to keep the jack for a later trick. On a ruffed trick
 * only the partner's ruff earns points from me. A separate backup plays a small trump where none
 * can win.
 */
#include "sendavo/ai/play/strategies/fourth_seat.h"

#include "sendavo/ai/play/strategies/cheap_trumps.h"
#include "sendavo/ai/play/terms/holding_up.h"
#include "sendavo/ai/play/terms/pickers.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

Ruling MakeTheTarget(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    if (me.Shortfall() <= 3 && suit.Holds(Jack)) return TheJack(suit);
    // The trick must already be the partner's, as the highest card is judged here only by its
    // points and not by whether it wins. An ace meets a shortfall of 1 but not of 2.
    if (me.Shortfall() <= 0 || !me.PartnerIsWinning()) return kGoOn;
    const Choice highest = getMaxCardOfType(suit);
    return highest && me.PointsOf(highest) >= me.Shortfall() ? highest : kGoOn;
}

Ruling PlayTheJackFromJackAndNine(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    // With nothing else in the suit the jack goes first, which leaves the nine as boss for a later
    // round.
    return suit.Mine() == 2 && suit.Holds(Jack, Nine) ? TheJack(suit) : kGoOn;
}

Ruling DuckALostTrick(const SeatPicture& me) {
    const bool isLost = !me.PartnerIsWinning() && !me.CanBeatLedSuit();
    return isLost ? playSmallSuitSuitKeepingPair(me) : kGoOn;
}

Ruling TakeWithTheJackOverTheNine(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    // Once the nine is in hand or on the table, holding the jack back can no longer catch it
    // later.
    const bool nineIsNoPrize = suit.Holds(Nine) || suit.OnTable(Nine);
    return nineIsNoPrize && !me.PartnerIsWinning() ? TheJack(suit) : kGoOn;
}

Ruling BankTheNine(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    // Without a jack in hand or on the table, nothing in the suit outranks the nine in this trick.
    if (suit.Holds(Jack) || suit.OnTable(Jack)) return kGoOn;
    const bool wouldBeCaught = suit.Mine() == 2 && !suit.Gone(Jack);
    return suit.Holds(Ace) || wouldBeCaught ? TheNine(suit) : kGoOn;
}

Ruling BankAPointFromADoubleton(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    const bool pointWins = suit.Beating(me.TopOfLedSuit()).HasAny({Ace, Ten});
    return suit.Mine() == 2 && pointWins ? AceOrTen(suit) : kGoOn;
}

// The rest is whether to hold the jack up.

Ruling OnlyWithTheJack(const SeatPicture& me) { return me.LedSuit().Holds(Jack) ? kGoOn : kGiveUp; }

// OnlyWithTheJack has ended the search for hands without the jack, so this and the rulings below
// can count on it.
Ruling SaveTheJackOfAPossibleTrump(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    if (!me.MayBeBiddersTrump(suit)) return kGoOn;
    if (me.TablePoints() > 1 || suit.Holds(Nine)) return TheJack(suit);
    if (BidPointsToTrumpPair(me)) {
        return suit.Holds(Ace) && suit.OnTable(Ten) ? AceOrTen(suit)
                                                    : playSmallSuitSuitKeepingPair(me);
    }
    const bool holdsUp = HoldsUpOnAHunch(me) && (me.Bid() == 17 || me.TablePoints() == 0);
    return holdsUp ? playSmallSuitSuitKeepingPair(me) : kGoOn;
}

bool JackIsSafeToKeep(const SeatPicture& me) {
    if (!me.KnowsTrump()) return false;
    const bool suitComesAgain = me.LedSuit().Mine() < 4 && TrumpsAreWellDrawn(me);
    if (me.Partner().IsBidder()) return !me.AnOpponentMayRuff() || suitComesAgain;
    return me.LedSuit().TimesLed() == 0 && !me.BothOpponentsMayRuff() && suitComesAgain;
}

Ruling KeepTheJackWhileItIsSafe(const SeatPicture& me) {
    if (!JackIsSafeToKeep(me)) return kGoOn;
    if (const Choice winner = ClimbPast(me, Jack)) return winner;
    // Ducks only while the suit is on its first round and the table holds no points; otherwise the
    // next ruling decides.
    return me.LedSuit().TimesLed() == 0 && me.TablePoints() == 0 ? findASmallSuit(me) : kGoOn;
}

Ruling JackAsDefender(const SeatPicture& me) {
    if (!me.IsDefender()) return kGoOn;
    return me.Draw(5) == 3 ? TheJack(me.LedSuit()) : DefendWithTheJack(me);
}

}  // namespace

Choice playErrorBackUp(const SeatPicture& me) {
    if (!me.IsFourth() || me.HidesSeventhCardOfLedSuit()) return kNoCard;
    // The first case needs a trump lead and the second refuses one, so their order does not
    // matter.
    return playSmallTrumpSuit4thTimeIfPartnerAndPlayerNotGainer(me).Or(
        playSmallTrumpSuit4thTimeIfNoOverTrump(me));
}

Choice playSmallTrumpSuit4thTimeIfNoOverTrump(const SeatPicture& me) {
    const int topTrump = me.TopTrumpOnTable();
    if (me.TrumpLed() || me.SideCards() > 0 || topTrump == me.Partner().PlayedCard())
        return kNoCard;
    return me.Trumps().Beating(topTrump).IsEmpty() ? playSmallTrumpCard(me) : kNoCard;
}

Choice takeLeadBySuit4thTime(const SeatPicture& me) {
    if (me.HidesSeventhCardOfLedSuit()) return kNoCard;
    if (me.IsRuffed()) return me.PartnerHasTopRuff() ? MakeTheTarget(me).choice : kNoCard;
    return Decide(me, {
                          PlayTheJackFromJackAndNine,
                          MakeTheTarget,
                          DuckALostTrick,
                          TakeWithTheJackOverTheNine,
                          BankTheNine,
                          BankAPointFromADoubleton,
                          OnlyWithTheJack,
                          SaveTheJackOfAPossibleTrump,
                          KeepTheJackWhileItIsSafe,
                          JackAsDefender,
                      });
}

}  // namespace com::ravik::cardgames::sendavo::play
