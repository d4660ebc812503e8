/*
 * Picks a card from another suit to throw when the partner is expected to take the trick. One path
 * looks for the cheapest card that makes up the shortfall. The others rate each suit by the points
 * that it can spare, collect the ratings in SparePoints and draw a card from a best suit. Known
 * trumps are kept out of both, but the lone nine is picked without that test.
 */
#include "sendavo/ai/play/strategies/feeding_by_discard.h"

#include <algorithm>

#include "sendavo/ai/play/terms/pickers.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

// Lies below every real card value, so a suit that can spare something always beats one that
// cannot.
constexpr int kNoPoints = -1;

bool IsSideCard(const SeatPicture& me, Choice card) { return !me.IsKnownTrump(me.SuitOf(card)); }

Choice CheapestSideCardWorth(const SeatPicture& me, int points) {
    // Starts at the wanted worth and goes up, so a shortfall of 1 tries one, two and then three
    // points. A negative shortfall starts at zero, and one above the jack's worth finds nothing.
    for (int worth = std::max(points, 0); worth <= PointsOfRank(Jack); ++worth) {
        const auto fits = [&](Choice card) {
            return IsSideCard(me, card) && me.PointsOf(card) == worth;
        };
        if (const Choice card = me.FirstCard(fits)) return card;
    }
    return kNoCard;
}

bool Opponent2MayStealTheTrick(const SeatPicture& me) {
    if (!me.Opponent2().MayRuff()) return false;
    if (me.Opponent2().IsBidder() && me.Opponent2().IsVoidIn(me.LedSuit())) return true;
    return !me.TrumpLed() && (me.LedSuit().TimesLed() > 1 || me.Trumps().Played() > 4);
}

/// The points that each side suit can spare, and the most that any of them can.
class SparePoints {
public:
    SparePoints(const SeatPicture& me, auto pointsIn) {
        for (const Suit& suit : me.Suits()) {
            bySuit_[suit.Id()] = me.IsKnownTrump(suit) ? kNoPoints : pointsIn(suit);
        }
    }

    int Most() const { return *std::max_element(bySuit_.begin(), bySuit_.end()); }
    bool IsTied() const { return std::count(bySuit_.begin(), bySuit_.end(), Most()) > 1; }
    /// The suit's card, if no other suit can spare more.
    Choice BestFrom(const Suit& suit) const {
        return bySuit_[suit.Id()] == Most() ? getCardIndexOfTypeAndValue(suit, Most()) : kNoCard;
    }
    Choice DrawBest(const SeatPicture& me) const {
        // Without this test every suit would tie at kNoPoints, and BestFrom would look up a card
        // worth -1.
        if (Most() == kNoPoints) return kNoCard;
        return me.SuitsFromEitherEnd().First([this](const Suit& suit) { return BestFrom(suit); });
    }

private:
    std::array<int, kSuitCount> bySuit_{};
};

bool MayWellBeRuffed(const SeatPicture& me, const Suit& suit, int points) {
    const auto ruffs = [&](const OtherSeat& other) {
        return other.IsVoidIn(suit) && (!me.KnowsTrump() || other.MayHoldTrump());
    };
    return ruffs(me.Opponent1()) || ruffs(me.Opponent2()) ||
           suit.Mine() >= (points == PointsOfRank(Jack) ? 4 : 3) || suit.Played() > 3;
}

}  // namespace

Choice checkTargetPointIfSuitNotAvailable(const SeatPicture& me) {
    if (me.IsSingleHand() || !me.PartnerTakesTheTrick()) return kNoCard;
    if (me.IsFourth()) {
        const auto isEnough = [&](Choice card) {
            return IsSideCard(me, card) && me.PointsOf(card) >= me.Shortfall();
        };
        // Any card that is enough will do, even one worth more than needed, since no one plays
        // after me.
        if (const Choice card = me.FirstCard(isEnough)) return card;
    }
    if (Opponent2MayStealTheTrick(me)) return kNoCard;
    if (const Choice card = CheapestSideCardWorth(me, me.Shortfall())) return card;
    // With two cards left, half of the draws accept a card one point short, so a shortfall of 2
    // may settle for an ace.
    const bool triesAnyway = me.HandSize() == 2 && me.Draw(2) == 0;
    return triesAnyway ? CheapestSideCardWorth(me, me.Shortfall() - 1) : kNoCard;
}

Choice playTopPointIfPartnerWillGainer(const SeatPicture& me) {
    if (me.IsSingleHand() || !me.PartnerTakesTheTrick()) return kNoCard;
    // The lone nine comes before the bidder test, so a bidder gives it up too but keeps the rest.
    if (const Choice nine = playSingle9(me)) return nine;
    return me.IsBidder() ? kNoCard : findUseLessTopPoint(me);
}

// This may name the face-down card, which the rules then replace with the first playable one.
Choice playSingle9(const SeatPicture& me) {
    return me.Suits().First([](const Suit& suit) {
        return suit.Mine() == 1 && !suit.Seen(Jack) ? suit.Pick(Nine) : kNoCard;
    });
}

Choice findUseLessTopPoint(const SeatPicture& me) {
    const SparePoints spare{me, findUseLessPointOfType};
    if (me.IsStrong() && spare.Most() != kNoPoints && spare.IsTied()) {
        const Choice endangered = me.Suits().First([&](const Suit& suit) {
            return MayWellBeRuffed(me, suit, spare.Most()) ? spare.BestFrom(suit) : kNoCard;
        });
        if (endangered) return endangered;
    }
    return spare.DrawBest(me);
}

int findUseLessPointOfType(const Suit& suit) {
    // At most one of these ranks can be boss, since the nine needs the jack gone and the ace needs
    // both gone.
    if (suit.HoldsBoss(Jack) && suit.HoldsHeirOf(Jack, Ten)) return PointsOfRank(Jack);
    if (suit.HoldsBoss(Nine) && suit.HoldsHeirOf(Nine, Queen)) return PointsOfRank(Nine);
    if (suit.HoldsBoss(Ace) && suit.HoldsHeirOf(Ace, Eight)) return PointsOfRank(Ace);
    return kNoPoints;
}

Choice givePartnerNonSuitSmallPoint(const SeatPicture& me) {
    if (!me.PartnerTakesTheTrick()) return kNoCard;
    const auto pointsIn = [&](const Suit& suit) { return findUseLessSmallPointOfType(me, suit); };
    return SparePoints{me, pointsIn}.DrawBest(me);
}

int findUseLessSmallPointOfType(const SeatPicture& me, const Suit& suit) {
    const bool holdsAllThatAreLeft = suit.Mine() > 1 && suit.CountUnseen() == 0;
    const bool nineIsExposed = suit.Lacks(Jack) && me.TrumpShown() && !me.Partner().IsBidder();
    // Four cards are enough to let an exposed nine go; otherwise it takes five.
    if (suit.Holds(Nine) && (holdsAllThatAreLeft || suit.Mine() > (nineIsExposed ? 3 : 4))) {
        return PointsOfRank(Nine);
    }
    if (suit.Lacks(Ace, Ten)) return kNoPoints;
    const bool hasSmallGuard = suit.Played() <= 3 && suit.Lowest(Ranks::Worth(0));
    // Ace and ten are both worth one point, so this value stands for either of them.
    return suit.Mine() > 2 || hasSmallGuard || holdsAllThatAreLeft ? PointsOfRank(Ace) : kNoPoints;
}

Choice checkMinCardValidity(const SeatPicture& me, Choice selected) {
    const Suit& suit = me.SuitOf(selected);
    if (suit.Mine() != 2 || !me.PartnerTakesTheTrick() || suit.Lacks(Nine)) return selected;
    return suit.Seen(Jack) ? selected : getMaxCardOfType(suit);
}

bool shouldBidderGivePointToPartner() { return false; }

}  // namespace com::ravik::cardgames::sendavo::play
