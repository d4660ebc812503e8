/*
 * Prices a computer seat's first cards as a bid. The suit bids ask for an estimate of each suit in
 * turn and keep the highest together with its suit, while the 7th-card bid weighs the scores of
 * the game first and the points in hand after that. The estimates made here build a fresh
 * OpeningHand from the game and the cards, so nothing is carried over from one call to the next.
 */
#include "sendavo/rules/call_bidder.h"

#include "engine/storage/archive.h"
#include "sendavo/ai/opening_hand.h"
#include "sendavo/rules/player.h"

namespace com::ravik::cardgames::sendavo {
namespace {

constexpr int kNoBid = CallBidder::kNoBid;

// The mark of strength travels inside the number, so BestSuit compares it along with the bid, and
// a caller may get back STRONG + 18 where a plain bid would be 18.
constexpr int Strong(int bid) { return CallBidder::STRONG + bid; }

/// The best of the suits' estimates, whose suit goes to `trump`. The first suit wins a tie.
template <typename Estimate>
int BestSuit(int& trump, Estimate estimate) {
    // The comparison is strict and starts from kNoBid, so `trump` is left untouched when no suit
    // earns a bid.
    int best = kNoBid;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        if (const int bid = estimate(suit); bid > best) {
            best = bid;
            trump = suit;
        }
    }
    return best;
}

// The tests run from the best holding down, and the first match decides. King, queen and jack also
// satisfy the plain jack test below, which would price them at 18 at most; caught here they give
// Strong(19), or Strong(20) with 3 points outside.
int ThreeWithPartner(const TrumpCandidate& trumps) {
    const int outside = trumps.outsidePoints;
    if (trumps.HasPair() && trumps.jack) return Strong(outside == 3 ? 20 : 19);
    if (trumps.HasPair() && trumps.nine) return Strong(outside == 3 ? 19 : 18);
    if (trumps.HasHalfPair() && trumps.nine && outside == 3) return Strong(18);
    if (trumps.jack) return outside > 1 || trumps.points >= 4 ? Strong(18) : 18;
    if (trumps.nine) return outside > 1 || trumps.ace || trumps.ten ? 18 : kNoBid;
    return outside >= 2 && trumps.ace && trumps.ten ? 18 : kNoBid;
}

// The four first cards are all trumps here, so there are no outside points to weigh. King, queen,
// jack and nine give Strong(20), and the pair with weaker company needs 2 points for Strong(19).
int FourWithPartner(const TrumpCandidate& trumps) {
    if (!trumps.HasPair()) return trumps.jack || trumps.nine ? Strong(18) : 18;
    if (trumps.jack && trumps.nine) return Strong(20);
    return trumps.points >= 2 ? Strong(19) : 18;
}

/// What the scores make of a 7th-card bid, or `kNoBid` when they have nothing to say.
int SeventhCardByScores(const OpeningHand& me, engine::Random& random) {
    const bool isRichAndBold = me.points >= 6 && !me.isDefensive;
    if (me.isHard && me.longestSuit != 3 && !me.isUsersPartner && me.TheirNextRoundMayDecide() &&
        me.HasJack() && me.points >= 6) {
        return 16;
    }
    // The order matters: at 5 for them and -5 for us, six points give 17 even to a bold seat,
    // because the deficit is tested before the boldness.
    if (me.theirScore == 5 && me.points >= 6) {
        if (me.ourScore < -4) return 17;
        if (!me.isDefensive) return 18;
    }
    // Beyond this point no suit is longer than two cards, so the test for two suits further down
    // means two cards in each.
    if (me.HasLongSuit() || (me.points <= 1 && me.theirScore <= 4)) return 16;
    const bool isMidGame = me.ourScore >= -1 && me.ourScore <= 2;
    if (isMidGame && me.theirScore >= 2 && isRichAndBold && !me.isUsersPartner) return 18;
    if (me.ourScore == -4 && isRichAndBold) return 17;
    if (me.ourScore == -5 && !me.isDefensive) return me.points >= 7 ? 17 : 16;
    if (me.ourScore >= -4 && me.theirScore >= 3 && me.suitsHeld == 2 && me.points >= 5) {
        // The draw is made only when the hand is not rich and bold. With exactly 5 points it
        // decides between 18 and 17; a defensive seat also uses up a draw, yet gets 17 whatever it
        // shows.
        return isRichAndBold || (random.Range(0, 2) == 1 && !me.isDefensive) ? 18 : 17;
    }
    return kNoBid;
}

}  // namespace

int CallBidder::calculateCall(const AbstractGameData& gameValue, const Cards& playerCards,
                              int playerNo, engine::Random& random, int& trump) const {
    trump = SUIT_NONE;
    return BestSuit(trump, [&](int suit) {
        return calculateBidOfType(gameValue, playerCards, suit, playerNo, random);
    });
}

int CallBidder::calculateCallWidthPartner(const AbstractGameData& gameValue,
                                          const Cards& playerCards, int playerNo,
                                          int& trump) const {
    // Unlike calculateCall this does not reset `trump` first, so without a bid the caller's value
    // stays.
    return BestSuit(trump, [&](int suit) {
        return calculateBidOfTypeWidthPartner(gameValue, playerCards, suit, playerNo);
    });
}

int CallBidder::calculateBidOfTypeWidthPartner(const AbstractGameData& gameValue,
                                               const Cards& playerCards, int targetType,
                                               int playerNo) const {
    const OpeningHand me{gameValue, playerCards, playerNo};
    const TrumpCandidate trumps{me, targetType};
    // Four of a suit are priced even for the defensive seat, which is refused a bid on three.
    if (trumps.length == 4) return FourWithPartner(trumps);
    return trumps.length == 3 && !me.isDefensive ? ThreeWithPartner(trumps) : kNoBid;
}

int CallBidder::calculate7thCardBid(const AbstractGameData& gameValue, const Cards& playerCards,
                                    int playerNo, engine::Random& random) const {
    const OpeningHand me{gameValue, playerCards, playerNo};
    if (const int bid = SeventhCardByScores(me, random); bid != kNoBid) return bid;
    // The user's partner needs 5 points, defensive or not; the others need 4 and must not be
    // defensive.
    if (me.isUsersPartner ? me.points >= 5 : me.points >= 4 && !me.isDefensive) return 17;
    const bool feelsShy = random.Range(0, 4) == 2;
    const bool holdsBack = me.isDefensive && random.Range(0, 20) > 10;
    return feelsShy || holdsBack ? 16 : 17;
}

void CallBidder::Describe(engine::Archive& archive) {
    archive.Field("shouldCountDefensivePlayer", shouldCountDefensivePlayer);
}

}  // namespace com::ravik::cardgames::sendavo
