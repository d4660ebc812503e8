#include "sendavo/ai/play/strategies/middle_seats.h"

#include "sendavo/ai/play/terms/holding_up.h"
#include "sendavo/ai/play/terms/pickers.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

Ruling JackIf(const SeatPicture& me, bool condition) {
    return condition ? TheJack(me.LedSuit()) : kGoOn;
}

Ruling NineIf(const SeatPicture& me, bool condition) {
    return condition ? TheNine(me.LedSuit()) : kGoOn;
}

// The first round of a suit gives no warning, even if Opponent2 is known to be void. From the
// second round on it must be void and also able to ruff.
bool Opponent2WillRuff(const SeatPicture& me) {
    return me.KnowsTrump() && me.LedSuit().TimesLed() > 0 && me.Opponent2().MayRuff() &&
           me.Opponent2().IsVoidIn(me.LedSuit());
}

// From the second seat the partner plays after Opponent2 and can still overruff. From the third it
// has already played.
bool PartnerMayOverruff(const SeatPicture& me) {
    return me.IsSecond() && me.Partner().CanRuff(me.LedSuit());
}

bool IsThirdInMyOwnSuit(const SeatPicture& me) {
    return me.IsThird() && me.WasOutbidIn(me.LedSuit());
}

// A few trumps may have gone without a trump lead. Three played still count as untouched for the
// bidder's side, but not for a defender, whose limit is two.
bool TrumpsAreUntouched(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    return me.TrumpHidden() ||
           (trumps.TimesLed() == 0 && trumps.Played() <= (me.IsDefender() ? 2 : 3));
}

// The suit that I bid on is so long that the fourth seat may well ruff it.
Ruling DuckInMyOwnLongSuit(const SeatPicture& me) {
    if (!IsThirdInMyOwnSuit(me) || !TrumpsAreUntouched(me)) return kGoOn;
    // Five cards or more call for a small one, and a shorter holding gives the question up.
    // JackOfMyOwnSuit, next in the jack's list, is therefore meant for the time after trumps have
    // been touched.
    return me.LedSuit().Mine() > 4 ? findASmallSuit(me) : kGiveUp;
}

// With the jack.

Ruling CashBehindTheBidder(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    const Suit& trumps = me.Trumps();
    if (!me.IsSecond() || !me.Opponent1().IsBidder() || me.TrumpHidden()) return kGoOn;
    if (suit.TimesLed() > 0 || suit.Lacks(Ace) || trumps.Mine() > 0) return kGoOn;
    // Trumps must have gone faster than one a trick: after three tricks at least five must have
    // been played before the jack is treated as fit to cash.
    const int tricksPlayed = AbstractGameData::CARD_PER_HAND - me.HandSize();
    if (trumps.Played() < tricksPlayed + 2) return kGoOn;
    if (me.Opponent2().MayRuff() || me.Partner().MayRuff()) return kGoOn;
    // With the jack in my own hand and the nine gone, nothing of the suit outside can beat my ace.
    // While at least 5 points are still needed, as with a need of 9 and 2 on the table, the jack
    // can be saved for a later round.
    return me.Need() - me.TablePoints() >= 5 && suit.Gone(Nine) ? AceOrTen(suit) : TheJack(suit);
}

// If this suit proves to be the bidder's trump, the jack will be worth more later. It is still
// played at once when there are 2 points to win, when the nine is there to take its place, or when
// the shortfall is under 4.
Ruling SaveTheJackOfAPossibleTrump(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    if (!me.MayBeBiddersTrump(suit)) return kGoOn;
    if (me.TablePoints() > 1 || suit.Holds(Nine) || me.Shortfall() < 4) return TheJack(suit);
    const bool holdsUp = BidPointsToTrumpPair(me) || HoldsUpOnAHunch(me);
    return holdsUp ? playSmallSuitSuitKeepingPair(me) : kGoOn;
}

// On the first round the jack can wait for the nine, so it goes at once only if the nine has gone.
// On later rounds a ruff is the danger, and the jack waits until trumps are well drawn.
Ruling TakeWhenThereIsNothingToWaitFor(const SeatPicture& me) {
    if (me.LedSuit().TimesLed() == 0) return JackIf(me, me.LedSuit().Gone(Nine));
    return JackIf(me, me.KnowsTrump() && TrumpsAreWellDrawn(me));
}

Ruling DuckWithTwoLongSuits(const SeatPicture& me) {
    const bool applies = me.KnowsTrump() && me.LedSuit().TimesLed() == 0 &&
                         me.LedSuit().Mine() > 3 && me.Trumps().TimesLed() <= 1 &&
                         me.Trumps().Mine() == 4;
    return applies ? playSmallSuitSuitKeepingPair(me) : kGoOn;
}

Ruling FinesseAgainstTheBidder(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    if (suit.TimesLed() > 0 || !me.KnowsTrump() || me.BothOpponentsMayRuff()) return kGoOn;
    // A nine on the table is what the jack waits for, so it is caught before any finesse is
    // thought of.
    if (me.Shortfall() < 4 || suit.OnTable(Nine)) return TheJack(suit);
    // From the third seat only Opponent2 is still to play. The jack is mine, so among cards of the
    // suit only the nine can beat my ace.
    const bool canFinesse = me.IsThird() && me.Opponent2().IsBidder() && suit.Holds(Ace);
    return canFinesse && me.Draw(3) != 1 ? AceOrTen(suit) : kGoOn;
}

Ruling JackAsBiddersPartner(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    if (!me.KnowsTrump() || !me.Partner().IsBidder()) return kGoOn;
    // A small shortfall brings out the jack only in the third seat, but a nine on the table does
    // so in the second as well.
    if (suit.OnTable(Nine) || (me.IsThird() && me.Shortfall() < 4)) return TheJack(suit);
    const bool canFinesse = me.IsThird() && me.Trumps().Played() > 1 && suit.Holds(Ace);
    return canFinesse && me.Draw(3) != 2 ? AceOrTen(suit) : kGoOn;
}

Ruling JackAsDefender(const SeatPicture& me) {
    if (!me.KnowsTrump() || !me.IsDefender()) return kGoOn;
    if (me.Shortfall() < 4 || me.Draw(6) == 3) return TheJack(me.LedSuit());
    return DefendWithTheJack(me);
}

Ruling JackBeforeARuff(const SeatPicture& me) {
    if (!Opponent2WillRuff(me)) return kGoOn;
    const Suit& trumps = me.Trumps();
    const bool worthTheRisk = me.Partner().IsBidder() || PartnerMayOverruff(me) ||
                              trumps.TimesLed() > 1 || trumps.Mine() >= 5 ||
                              (trumps.TimesLed() > 0 && me.LedSuit().Holds(Nine));
    return worthTheRisk ? TheJack(me.LedSuit()) : findASmallSuit(me);
}

Ruling JackOfMyOwnSuit(const SeatPicture& me) { return JackIf(me, IsThirdInMyOwnSuit(me)); }

// With the nine, once the jack is gone.

bool NineHasPointsOrAnHeir(const SeatPicture& me) {
    return me.TablePoints() > 0 || me.LedSuit().HoldsHeirOf(Nine, King);
}

// The suit is running out only with one or two cards unseen; with none unseen the answer is no.
bool SuitIsRunningOut(const Suit& suit) {
    return suit.CountUnseen() == 1 || suit.CountUnseen() == 2;
}

Ruling SaveTheNineOfAPossibleTrump(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    if (!me.MayBeBiddersTrump(suit)) return kGoOn;
    if (NineHasPointsOrAnHeir(me) || me.Shortfall() < 3 || SuitIsRunningOut(suit)) {
        return TheNine(suit);
    }
    if (!me.IsEitherTrumpGuess(suit)) return kGoOn;
    // A bid of 19 with both queen and king unseen ducks outright. A bid of 18 fails this test and
    // can hold up only through the next one, in the second round of the suit.
    if (me.Bid() > 18 && suit.Unseen(Queen) && suit.Unseen(King)) return findASmallSuit(me);
    const bool holdsUp = suit.TimesLed() == 1 && me.Bid() > 17 && me.Draw(3) == 1;
    return holdsUp ? playSmallSuitSuitKeepingPair(me) : kGoOn;
}

Ruling TakeWhileTheNineIsGood(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    // One card of the suit on the table in the third seat means that Opponent1 has not followed.
    // Opponent2 may still have to, and with so few cards unseen this round may be the last in
    // which the nine wins.
    const bool isLastChance = me.IsThird() && suit.CountOnTable() == 1 &&
                              me.Opponent2().MayHold(suit) && SuitIsRunningOut(suit);
    return NineIf(me, NineHasPointsOrAnHeir(me) || isLastChance);
}

Ruling NineAsDefender(const SeatPicture& me) {
    const Suit& suit = me.LedSuit();
    if (!me.KnowsTrump() || !me.IsDefender()) return kGoOn;
    if (me.Shortfall() <= 2 || me.Draw(5) == 3) return TheNine(suit);
    if (suit.Mine() >= 2 && suit.PointsPlayed() >= 4 && suit.Gone(Ace)) return TheNine(suit);

    // Holding up is considered only over the bidder's suit, with the partner out of it and at
    // least two cards outside. A likely ruff cancels it, because a nine that waits could then be
    // lost.
    if (!SitsOverBiddersSuit(me) || me.Partner().MayHold(suit) || suit.Outside() < 2) return kGoOn;
    const bool ruffIsLikely = me.Opponent2().MayRuff() && !TrumpsAreWellDrawn(me);
    return ruffIsLikely ? kGoOn : ClimbPast(me, Nine).Or(findASmallSuit(me));
}

// Unlike the jack, the nine doesn't take just because the partner is the bidder. That case passes
// on to NineForTheContract, which looks at the shortfall.
Ruling NineBeforeARuff(const SeatPicture& me) {
    if (!Opponent2WillRuff(me)) return kGoOn;
    if (me.Trumps().Played() > 3 || me.Trumps().TimesLed() >= 1) return TheNine(me.LedSuit());
    if (me.Partner().IsBidder()) return kGoOn;
    return PartnerMayOverruff(me) ? TheNine(me.LedSuit()) : findASmallSuit(me);
}

Ruling NineForTheContract(const SeatPicture& me) { return NineIf(me, me.Shortfall() <= 2); }

}  // namespace

Choice playSuit2ndAnd3rdTime(const SeatPicture& me) {
    // Once the trick has been ruffed, even the boss of the led suit can't win it.
    if (me.HidesSeventhCardOfLedSuit() || me.IsRuffed()) return kNoCard;
    if (me.LedSuit().Holds(Jack)) {
        return Decide(me, {
                              CashBehindTheBidder,
                              SaveTheJackOfAPossibleTrump,
                              TakeWhenThereIsNothingToWaitFor,
                              DuckWithTwoLongSuits,
                              FinesseAgainstTheBidder,
                              JackAsBiddersPartner,
                              JackAsDefender,
                              JackBeforeARuff,
                              DuckInMyOwnLongSuit,
                              JackOfMyOwnSuit,
                          });
    }
    if (!me.LedSuit().HoldsBoss(Nine)) return kNoCard;
    return Decide(me, {
                          SaveTheNineOfAPossibleTrump,
                          TakeWhileTheNineIsGood,
                          NineAsDefender,
                          NineBeforeARuff,
                          NineForTheContract,
                          DuckInMyOwnLongSuit,
                      });
}

}  // namespace com::ravik::cardgames::sendavo::play
