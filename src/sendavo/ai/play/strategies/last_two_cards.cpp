/*
 * Plays the last trick but one, where the card chosen also settles what is left for the final
 * trick. The entry point separates leading, following suit, and the free choice between a discard
 * and a ruff, and the last of these has its own list of rulings for each seat. Rulings that give
 * the trick up first work out who takes it, then pass that gainer to
 * findUseLessCardAmongLastTwoCards, which compares points, masters and the suits that can still be
 * led. The helpers speak of a first and a second card, so they need a hand of exactly two.
 */
#include "sendavo/ai/play/strategies/last_two_cards.h"

#include "sendavo/ai/play/terms/end_game.h"
#include "sendavo/ai/play/terms/pickers.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

constexpr Choice kSecondCard{1};

// Where the points are equal, the richer card is the second and the poorer one the first.
Choice RicherCard(const SeatPicture& me) {
    return me.PointsOf(kSecondCard) >= me.PointsOf(kFirstCard) ? kSecondCard : kFirstCard;
}

Choice PoorerCard(const SeatPicture& me) {
    return me.PointsOf(kSecondCard) < me.PointsOf(kFirstCard) ? kSecondCard : kFirstCard;
}

// Which card is of less use.

/// Nobody is left to lead its suit.
Choice LastOfItsSuit(const SeatPicture& me) {
    return me.FirstCard([&](Choice card) { return me.SuitOf(card).CountSeen() == kRankCount - 1; });
}

Choice CardOfTheMorePlayedSuit(const SeatPicture& me) {
    const bool keepsSecond = me.SuitOf(kFirstCard).CountSeen() < me.SuitOf(kSecondCard).CountSeen();
    return keepsSecond ? kFirstCard : kSecondCard;
}

int CountMasters(const SeatPicture& me) { return me.MasterTrumps() + me.SideMasters(); }

// Equal points can't decide, so a card whose suit nobody can lead goes first, and after that the
// card beside a sole master. With no master, or with two, it names nothing and the rule for the
// coming leader decides.
Choice UselessOfEquals(const SeatPicture& me) {
    if (me.PointsOf(kFirstCard) != me.PointsOf(kSecondCard)) return kNoCard;
    if (const Choice last = LastOfItsSuit(me)) return last;
    if (CountMasters(me) != 1) return kNoCard;
    return me.IsMaster(kFirstCard) ? kSecondCard : kFirstCard;
}

// Without a master the last trick can't be counted on, so the points go to the partner now.
// Otherwise a card is useless if the partner has no card of its suit to lead. The first card is
// tested first, so it goes when the partner is void in both suits.
Choice UselessBeforePartnersLead(const SeatPicture& me) {
    if (CountMasters(me) == 0) return RicherCard(me);
    if (const Choice last = LastOfItsSuit(me)) return last;
    if (me.Partner().IsVoidIn(me.SuitOf(kFirstCard))) return kFirstCard;
    if (me.Partner().IsVoidIn(me.SuitOf(kSecondCard))) return kSecondCard;
    return CardOfTheMorePlayedSuit(me);
}

bool Opponent1MayLeadTo(const SeatPicture& me, Choice card) {
    return me.Opponent1().MayHold(me.SuitOf(card));
}

bool KeepsAWinnerThatWeNeed(const SeatPicture& me, Choice kept, Choice thrown) {
    return me.Need() <= 3 && me.Trumps().CountSeen() == kRankCount && me.IsMaster(kept) &&
           Opponent1MayLeadTo(me, kept) && !Opponent1MayLeadTo(me, thrown) &&
           me.TheirTarget() < me.TablePoints() + me.PointsOf(thrown);
}

Choice UselessBeforeOpponentsLead(const SeatPicture& me) {
    if (CountMasters(me) == 0) return PoorerCard(me);
    const bool areEqual = me.PointsOf(kFirstCard) == me.PointsOf(kSecondCard);
    // Equal points are handled apart because PoorerCard would name the first card there, while
    // this rule spares the second.
    const Choice spare = areEqual ? kSecondCard : PoorerCard(me);
    // A spare card in a suit that Opponent1 can't lead has no way to win the last trick by
    // following, so it goes without further tests.
    if (!Opponent1MayLeadTo(me, spare)) return spare;
    if (KeepsAWinnerThatWeNeed(me, kFirstCard, kSecondCard)) return kSecondCard;
    if (KeepsAWinnerThatWeNeed(me, kSecondCard, kFirstCard)) return kFirstCard;
    const bool eitherMayWin = CountMasters(me) == 2 && Opponent1MayLeadTo(me, kFirstCard) &&
                              Opponent1MayLeadTo(me, kSecondCard);
    return areEqual && eitherMayWin ? CardOfTheMorePlayedSuit(me) : kNoCard;
}

// On lead.

Choice LeadWithOneTrumpOutside(const SeatPicture& me) {
    if (me.Trumps().Mine() != 1 || me.Trumps().Outside() != 1) return kNoCard;
    // If no opponent may ruff, the trump outside is no threat, so the side card is led and my
    // trump is kept for the last trick.
    if (!me.AnOpponentMayRuff()) return me.FirstSideCard();
    // The outside trump could be with either side, and neither lead is clearly better.
    if (me.Partner().MayRuff()) return kNoCard;
    // An opponent is the likely holder now. A master trump draws that last trump and clears the
    // way for my side card, while a lower one would only lose to it.
    return me.MasterTrumps() == 1 ? playLeadTrumpCard(me) : me.FirstSideCard();
}

// Without a card of the led suit.

/// Of the two trumps left I hold the better, and nobody has ruffed.
bool HoldsTheBetterOfTheLastTrumps(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    return trumps.Mine() == 1 && me.MasterTrumps() == 1 && trumps.Outside() == 1 && !me.IsRuffed();
}

// A nine kept for the last trick could still fall to the unseen jack. It is spent now, provided
// neither Opponent2 nor the partner may ruff.
Ruling RuffWithTheNineWhileItIsSafe(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    const bool isSafe = trumps.Holds(Nine) && trumps.Unseen(Jack) && !me.Opponent2().MayRuff() &&
                        !me.Partner().MayRuff();
    return isSafe ? TheNine(trumps) : kGoOn;
}

// Points on the table serve as the guess: an empty table gives the partner little reason to ruff
// and gets the poorer card, while one with 2 points gets the richer one.
Ruling GuessWhetherPartnerRuffs(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    if (trumps.Mine() > 0 || trumps.Played() != 6 || me.TrumpLed()) return kGoOn;
    if (!me.Opponent1().MayHoldTrump() || !me.Partner().MayHoldTrump()) return kGoOn;
    return me.TablePoints() == 0 ? PoorerCard(me) : RicherCard(me);
}

Ruling HopeThatPartnerOvertakesTheTrump(const SeatPicture& me) {
    const Suit& trumps = me.Trumps();
    const bool mayOvertake = me.TrumpLed() && me.IsDefender() && trumps.Played() == 5 &&
                             me.Partner().MayRuff() &&
                             !me.isThisCardIsLeadTrumpCard(me.TopOfLedSuit());
    // Once the jack, nine, ace and ten of trumps are all gone there is no high trump left to hope
    // for, so the ruling passes.
    return mayOvertake && !trumps.Gone(Jack, Nine, Ace, Ten) ? RicherCard(me) : kGoOn;
}

// The one other trump may be the partner's. Ruffing now lets that trump win the last trick,
// whereas holding mine back would set our two trumps against each other.
Ruling RuffAndLeaveTheLastTrickToPartner(const SeatPicture& me) {
    const bool applies = HoldsTheBetterOfTheLastTrumps(me) && me.Partner().MayRuff();
    return applies ? playLeadTrumpCard(me) : kGoOn;
}

Ruling ThrowIf(const SeatPicture& me, bool takesTheTrick, Gainer gainer) {
    return takesTheTrick ? findUseLessCardAmongLastTwoCards(me, gainer) : kGoOn;
}

// With fewer trumps gone, another one could still beat the lead, so at six the leader must have
// played a master. At seven that is no longer asked.
Ruling ThrowOnTheLeadersTrump(const SeatPicture& me) {
    const int trumpsGone = me.Trumps().Played();
    const bool cannotBeBeaten =
        trumpsGone == 7 || (trumpsGone == 6 && me.Opponent1().PlayedMaster());
    return ThrowIf(me, me.TrumpLed() && cannotBeBeaten, Gainer::Opponent1);
}

// With one trump still to come the trick counts as settled only if it has been ruffed. With all
// eight gone nobody can ruff, and a side master is enough.
Ruling ThrowOnOpponent1sSideTrick(const SeatPicture& me) {
    const int trumpsGone = me.Trumps().Played();
    const bool cannotBeBeaten =
        (trumpsGone == 7 && me.IsRuffed()) || (trumpsGone == 8 && me.Opponent1().PlayedMaster());
    return ThrowIf(me, !me.TrumpLed() && cannotBeBeaten, Gainer::Opponent1);
}

Ruling KeepMyTrumpOffPartnersMaster(const SeatPicture& me) {
    const bool holdsTheLastTrump = me.Trumps().Mine() == 1 && me.Trumps().Outside() == 0;
    const bool isSureOfATrick = holdsTheLastTrump || HoldsTheBetterOfTheLastTrumps(me);
    return isSureOfATrick && me.Partner().PlayedMaster() ? me.FirstSideCard() : kGoOn;
}

Ruling FeedPartnerFromThirdSeat(const SeatPicture& me) {
    const bool partnerWins = PartnerLooksSafeFromThirdSeat(me) ||
                             (me.Partner().PlayedMaster() && !me.AnOpponentMayRuff());
    if (!partnerWins || me.Trumps().Mine() > 0) return kGoOn;
    return FeedCard(me).Or(findUseLessCardAmongLastTwoCards(me, Gainer::Partner));
}

// A hand with a master trump is passed on to RuffNowOrTakeTheLastTrick, which throws the side card
// on the partner's trick and keeps the trump.
Ruling FeedPartnerFromFourthSeat(const SeatPicture& me) {
    if (me.MasterTrumps() > 0 || !me.PartnerIsWinning()) return kGoOn;
    return me.SideMasters() == 1 ? FeedCard(me)
                                 : findUseLessCardAmongLastTwoCards(me, Gainer::Partner);
}

Ruling RuffNowOrTakeTheLastTrick(const SeatPicture& me) {
    if (!HoldsTheBetterOfTheLastTrumps(me)) return kGoOn;
    if (me.PartnerIsWinning()) return me.FirstSideCard();
    if (!me.AnOpponentMayRuff()) return RuffAndLeaveTheLastTrickToPartner(me);
    const bool thisTrickIsRicher = me.HandPoints() + 2 * me.TablePoints() >= me.PointsInPlay();
    return thisTrickIsRicher ? playLeadTrumpCard(me) : me.FirstSideCard();
}

Ruling ThrowOnOpponent2sMaster(const SeatPicture& me) {
    const int trumpsOut = me.TrumpLed() ? me.Trumps().CountSeen() : me.Trumps().Played();
    return ThrowIf(me, trumpsOut == kRankCount && me.Opponent2().PlayedMaster(), Gainer::Opponent2);
}

Choice DiscardOrRuff(const SeatPicture& me) {
    // The partner has yet to play in this seat, so only this list holds rulings that guess at its
    // ruff. In the third seat it has already led, and its card can be judged instead.
    if (me.IsSecond()) {
        return Decide(me, {
                              RuffWithTheNineWhileItIsSafe,
                              GuessWhetherPartnerRuffs,
                              HopeThatPartnerOvertakesTheTrump,
                              RuffAndLeaveTheLastTrickToPartner,
                              ThrowOnTheLeadersTrump,
                              ThrowOnOpponent1sSideTrick,
                          });
    }
    if (me.IsThird()) {
        return Decide(me, {
                              RuffWithTheNineWhileItIsSafe,
                              KeepMyTrumpOffPartnersMaster,
                              FeedPartnerFromThirdSeat,
                              RuffAndLeaveTheLastTrickToPartner,
                              ThrowOnOpponent1sSideTrick,
                          });
    }
    // Nobody plays after the fourth seat, so who is winning is a fact here, and feeding the
    // partner can come first.
    return Decide(me, {
                          FeedPartnerFromFourthSeat,
                          RuffNowOrTakeTheLastTrick,
                          ThrowOnOpponent1sSideTrick,
                          ThrowOnOpponent2sMaster,
                      });
}

}  // namespace

Choice playForLast2Card(const SeatPicture& me) {
    // Two master trumps take both tricks in either order, so there is nothing to choose.
    if (me.HandSize() != 2 || me.TrumpHidden() || me.MasterTrumps() == 2) return kNoCard;
    if (me.IsLeading()) return LeadWithOneTrumpOutside(me);
    if (me.CanFollow()) return NineThatCannotBeCaught(me);
    return me.CountPlayable() == 2 ? DiscardOrRuff(me) : kNoCard;
}

Choice findUseLessCardAmongLastTwoCards(const SeatPicture& me, Gainer gainer) {
    // Equal points are tried first for every gainer. Only when that settles nothing does it matter
    // which side will lead the last trick.
    if (const Choice card = UselessOfEquals(me)) return card;
    return gainer == Gainer::Partner ? UselessBeforePartnersLead(me)
                                     : UselessBeforeOpponentsLead(me);
}

}  // namespace com::ravik::cardgames::sendavo::play
