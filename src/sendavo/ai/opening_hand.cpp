/*
 * Boils the first cards and the scores down to the facts that the bidding rules test, for the
 * whole hand and for one suit as trump.
 */
#include "sendavo/ai/opening_hand.h"

#include <algorithm>

namespace com::ravik::cardgames::sendavo {

// The cards are kept by reference, so `held` must outlive this object.
OpeningHand::OpeningHand(const AbstractGameData& game, const Cards& held, int seat)
    : cards(held),
      points(PointsOf(held)),
      jacks(CountOfRank(held, RJ)),
      ourScore(game.ScoreOf(seat)),
      theirScore(game.ScoreOf(game.GetNextSeat(seat))),
      isBackedByPartner(game.getPartnerMaxBiddedValue(seat) >= 18),
      partnersBid(game.getPartnerMaxBiddedValue(seat)),
      isUsersPartner(seat == game.GetPartnerSeat(game.userSeatNo)),
      isDefensive(seat == game.defensiveAIPlayer),
      isHard(game.gameLevel == AbstractGameData::GAME_LEVEL_HARD) {
    for (int suit = 0; suit < kSuitCount; ++suit) {
        const int length = CountOfSuit(held, suit);
        suitsHeld += length > 0 ? 1 : 0;
        longestSuit = std::max(longestSuit, length);
    }
}

// outsidePoints subtracts the member `points`, which must therefore stay declared before it: 5
// points in hand with 3 in the suit leave 2.
TrumpCandidate::TrumpCandidate(const OpeningHand& hand, int suit)
    : length(CountOfSuit(hand.cards, suit)),
      points(PointsOfSuit(hand.cards, suit)),
      outsidePoints(hand.points - points),
      jack(hand.Holds(suit, RJ)),
      nine(hand.Holds(suit, R9)),
      ace(hand.Holds(suit, RA)),
      ten(hand.Holds(suit, R10)),
      king(hand.Holds(suit, RK)),
      queen(hand.Holds(suit, RQ)) {}

}  // namespace com::ravik::cardgames::sendavo
