/*
 * Decides how a computer player bids, picks trump and doubles. resetBidValues has the call bidder
 * value the hand, and Bid compares each offered value with those limits, by one rule against
 * opponents and another when its own side leads. SetBid then settles trump for the contract. The
 * flag isBidReset says whether the stored limits may still be used; a pass or a settled contract
 * clears it.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "sendavo/rules/abstract_game_data.h"
#include "sendavo/rules/player.h"

namespace com::ravik::cardgames::sendavo {

void Player::resetBidValues(const AbstractGameData& gameData, int seat, engine::Random& random) {
    const Cards& hand = gameData.GetParticipantCardsInSeat(seat);
    bidOverPartnerTimes = bidOverOpponentTimes = maxBidded = overBidTimeWithPartner = 0;
    maxPossibleBid = callBidder->calculateCall(gameData, hand, seat, random, ownTrumpType);
    const int withPartner =
        callBidder->calculateCallWidthPartner(gameData, hand, seat, ownTrumpType);
    // A strong hand is marked by a result above STRONG, which is taken off again to leave the
    // plain bid. STRONG + 18 gives the flag and 18, while a plain 18 is stored as it is.
    isStrongBidderOverPartner = withPartner > CallBidder::STRONG;
    maxPossibleBidWidthPartner = withPartner - (isStrongBidderOverPartner ? CallBidder::STRONG : 0);
    maxPossible7thCardBid = callBidder->calculate7thCardBid(gameData, hand, seat, random);
    isBidReset = true;
}

int Player::Bid(const AbstractGameData& gameValue, int seat, int valueToBid,
                engine::Random& random) {
    if (!isBidReset) resetBidValues(gameValue, seat, random);
    isStartedToBid = true;

    const int partner = gameValue.GetPartnerSeat(seat);
    const int leader = gameValue.currentMaxBiddedPlayerNo;
    // The minimum bid is taken whatever the hand is worth.
    bool bids = valueToBid == AbstractGameData::BID_MIN;
    // This side already leads, so going higher means raising itself. The steps used up are added
    // to a counter, which limits how often that happens.
    if (!bids && (leader == seat || leader == partner)) {
        const int steps = StepsOverPartner(valueToBid, gameValue.currentMaxBidValue >= valueToBid,
                                           partner == gameValue.userSeatNo);
        overBidTimeWithPartner += steps;
        bids = steps > 0;
    } else if (!bids) {
        bids = WouldOutbidOpponent(valueToBid,
                                   gameValue.GetCurrentBid(partner) == AbstractGameData::BID_PASS);
    }

    if (!bids) {
        // The next call of Bid values the hand afresh and sets the counter back to 0.
        isBidReset = false;
        return AbstractGameData::BID_PASS;
    }
    return maxBidded = valueToBid;
}

// The 7th card is worth 17, or 18 when nobody else on our side is left to bid.
bool Player::WouldOutbidOpponent(int value, bool hasPartnerPassed) const {
    // With maxPossibleBid 17 and a 7th card worth 18, a value of 18 is bid only if the partner has
    // passed. At 19 the 7th card no longer counts.
    const bool mayTrustSeventhCard = value == 17 || (value == 18 && hasPartnerPassed);
    return maxPossibleBid >= value || (mayTrustSeventhCard && maxPossible7thCardBid >= value);
}

int Player::StepsOverPartner(int value, bool isHolding, bool isUsersPartner) const {
    const int worth = maxPossibleBidWidthPartner;
    // When the value is already held, 20 itself is no longer worth a raise, hence the stricter
    // comparison.
    const bool aimsForTwenty = worth >= 20 && (isHolding ? value < 20 : value <= 20);
    const bool isWorthEighteen = worth >= 18;
    switch (overBidTimeWithPartner) {
        case 0:
            if (isHolding) {
                const bool insists = isStrongBidderOverPartner && !isUsersPartner;
                // Two reasons can hold together and use up two steps. With a worth of 20, holding
                // at 17 gives 1 + 1 = 2, so the next decision falls under case 2.
                return int{aimsForTwenty} +
                       int{isWorthEighteen && (value == 17 || (value == 18 && insists))};
            }
            return int{aimsForTwenty || (value <= 18 && worth >= value)};
        case 1:
        case 2:
            return int{aimsForTwenty ||
                       (isHolding ? value == 17 && worth == 18 : value == 18 && isWorthEighteen)};
        case 3: return int{aimsForTwenty};
        // After four steps there are no more raises, however good the hand.
        default: return 0;
    }
}

bool Player::SetBid(const AbstractGameData& gameValue, int seat, engine::Random& random) {
    const int contract = gameValue.GetCurrentBid(seat);
    if (contract == AbstractGameData::BID_PASS) {
        ownTrumpType = SUIT_NONE;
        return false;
    }
    // Limits left from bidding are used again; they are calculated here only if they have been
    // given up.
    if (!isBidReset) {
        const Cards& hand = gameValue.GetParticipantCardsInSeat(seat);
        maxPossibleBid = callBidder->calculateCall(gameValue, hand, seat, random, ownTrumpType);
        maxPossible7thCardBid = callBidder->calculate7thCardBid(gameValue, hand, seat, random);
        maxPossibleBidWidthPartner =
            callBidder->calculateCallWidthPartner(gameValue, hand, seat, ownTrumpType);
    }
    isBidReset = false;

    const bool exceedsEverySuit = contract > std::max(maxPossibleBid, maxPossibleBidWidthPartner);
    // The 7th card becomes trump if no suit was chosen, or if it alone reaches the contract. With
    // a contract of 18 and both suit limits at 17, a 7th card worth 18 is taken, but one worth 17
    // leaves the suit in place.
    if (ownTrumpType == SUIT_NONE || (exceedsEverySuit && maxPossible7thCardBid >= contract)) {
        ownTrumpType = card7th;
        return is7thCardTrumpSelected = true;
    }
    return false;
}

bool Player::GiveDouble(const AbstractGameData& gameValue, int seat) const {
    if (!callBidder) {
        engine::Log("callbidder null");
        return false;
    }
    return callBidder->giveDouble(gameValue, gameValue.GetParticipantCardsInSeat(seat), seat);
}

bool Player::giveRedouble(const AbstractGameData& gameValue, int seat) const {
    // Passes on maxPossibleBid as the last calculation left it; the hand is not valued again here.
    return callBidder->giveRedouble(gameValue, gameValue.GetParticipantCardsInSeat(seat), seat,
                                    maxPossibleBid, gameValue.bidValue);
}

}  // namespace com::ravik::cardgames::sendavo
