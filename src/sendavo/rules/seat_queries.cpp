/*
 * Answers questions about the round from one seat's point of view, for code that has to choose a
 * call or a card. Some answers come from the cards on the table and those already taken; the
 * others come from what the table has learnt of the partner and the opponents, never from their
 * hands. Opponent 1 is the seat before the one that asks, and opponent 2 the seat after it.
 */
#include "sendavo/rules/abstract_game_data.h"
#include "sendavo/rules/player.h"

namespace com::ravik::cardgames::sendavo {
namespace {

// Anything outside CLUB to SPADE counts as diamonds, so asking about SUIT_NONE gives the figures
// for diamonds and not 0.
int SuitOrDiamonds(int type) {
    return type >= Card::CLUB && type <= Card::SPADE ? type : Card::DIAMOND;
}

}  // namespace

bool AbstractGameData::cardOnBoard(int cardImageValue) const {
    return IndexOfCard(middleCards, cardImageValue) >= 0;
}

// When trumps are led, a trump only follows suit, so none of them counts as a ruff.
int AbstractGameData::getNoOfPlayerTrumped() const {
    return playType == trumpType ? 0 : noOfCardOnBoard(trumpType);
}

// Compares active values, in which a discard is worth 0. Values of 0, 5, 0 and 7 give seat 3.
// Before any card is played all are 0, and the strict comparison leaves seat 0 as the answer.
int AbstractGameData::getCurrentLeaderPlayer() const {
    int leader = 0;
    for (int seat = 1; seat < seatCount; ++seat) {
        if (GetPlayedActiveValue(seat) > GetPlayedActiveValue(leader)) leader = seat;
    }
    return leader;
}

// Each entry of playedCard is 0 or 1, so the sum is a count. Cards of the trick in progress are
// not in it yet.
int AbstractGameData::getNoOfPlayedCardOfType(int type) const {
    const int suit = SuitOrDiamonds(type);
    int count = 0;
    for (int rank = R7; rank <= RJ; ++rank) count += playedCard[RawValueOf(suit, rank)];
    return count;
}

int AbstractGameData::getNoOfPointPlayedOfType(int type) const {
    const int suit = SuitOrDiamonds(type);
    int points = 0;
    for (int rank = R10; rank <= RJ; ++rank) {
        points += playedCard[RawValueOf(suit, rank)] * PointsOfRank(rank);
    }
    return points;
}

int AbstractGameData::getNoOfPointPlayed() const {
    int points = 0;
    for (int suit = DIAMOND; suit <= SPADE; ++suit) points += getNoOfPointPlayedOfType(suit);
    return points;
}

// If a round's points total kBeyondAllPoints - 1, exactly one side reaches its target: a bidder
// who stops at bid - 1 leaves the others kBeyondAllPoints - bid.
int AbstractGameData::getTargetPoint(int player, int bid) const {
    return IsOnBiddingSide(player) ? bid : kBeyondAllPoints - bid;
}

int AbstractGameData::getCurrentGainPoint(int player) const {
    return IsLeftRight(player) ? leftRightPoint : topDownPoint;
}

int AbstractGameData::getPartnerMaxBiddedValue(int player) const {
    return PlayerAt(GetPartnerSeat(player)).maxBidded;
}

bool AbstractGameData::hasPartnerThisTypeCard(int player, int type) const {
    return PlayerAt(GetPartnerSeat(player)).MayHold(type);
}

bool AbstractGameData::hasOpponent1ThisTypeCard(int player, int type) const {
    return PlayerAt(GetPreviousSeat(player)).MayHold(type);
}

bool AbstractGameData::hasOpponent2ThisTypeCard(int seat, int type) const {
    return PlayerAt(GetNextSeat(seat)).MayHold(type);
}

// Until the trump is shown, only hasTrump decides, even for a seat known to be void in that suit.
// Without a trump suit MayHold is true, so hasTrump decides then too.
bool AbstractGameData::MayHoldTrump(int seat) const {
    const Player& player = PlayerAt(seat);
    return player.hasTrump && !(isTrumpShowed && !player.MayHold(trumpType));
}

bool AbstractGameData::hasPartnerTrumpCard(int seat) const {
    return MayHoldTrump(GetPartnerSeat(seat));
}

bool AbstractGameData::hasOpponent1TrumpCard(int seat) const {
    return MayHoldTrump(GetPreviousSeat(seat));
}

bool AbstractGameData::hasOpponent2TrumpCard(int seat) const {
    return MayHoldTrump(GetNextSeat(seat));
}

bool AbstractGameData::hasPartnerPossibleLead(int player, int type) const {
    return PlayerAt(GetPartnerSeat(player)).HasSignalled(type);
}

int AbstractGameData::partnerFistTimePlayedTime(int player) const {
    return PlayerAt(GetPartnerSeat(player)).firstTimePlayedTime;
}

int AbstractGameData::opponent1FistTimePlayedTime(int player) const {
    return PlayerAt(GetPreviousSeat(player)).firstTimePlayedTime;
}

int AbstractGameData::opponent2FistTimePlayedTime(int player) const {
    return PlayerAt(GetNextSeat(player)).firstTimePlayedTime;
}

// The answer is the number used in the opponent1 and opponent2 queries, or -1 when the bidder is
// the player or its partner.
int AbstractGameData::bidderOpponent(int player) const {
    if (biddedPlayerNo == GetPreviousSeat(player)) return 1;
    return biddedPlayerNo == GetNextSeat(player) ? 2 : -1;
}

}  // namespace com::ravik::cardgames::sendavo
