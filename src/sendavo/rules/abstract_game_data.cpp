/*
 * Holds the state of the table and answers simple questions about it, from resets and hand
 * look-ups to trick values and scores. Values kept in separately named fields are reached by seat
 * or suit number through the `FieldRow` tables. Look-ups in a hand go through
 * `PeekParticipantCardAt`, whose range check turns a bad index into null. A new round also runs
 * the trick reset, but a new game does not run the round reset, so the caller has to ask for both.
 * Scores belong to sides, so partners share one.
 */
#include "sendavo/rules/abstract_game_data.h"

#include <cstdlib>

#include "engine/base/errors.h"
#include "sendavo/rules/field_row.h"

namespace com::ravik::cardgames::sendavo {
namespace {

using Game = AbstractGameData;
using Row = FieldRow<Game, int>;

constexpr Row kCalls{{&Game::call1, &Game::call2, &Game::call3, &Game::call4}};
// The position is the seat number: 0 down, 1 right, 2 top, 3 left. Reordering the fields would
// credit cards to the wrong seats.
constexpr Row kPlayedValues{{&Game::downPlayedValue, &Game::rightPlayedValue, &Game::topPlayedValue,
                             &Game::leftPlayedValue}};
constexpr Row kActiveValues{{&Game::downPlayedActiveValue, &Game::rightPlayedActiveValue,
                             &Game::topPlayedActiveValue, &Game::leftPlayedActiveValue}};
// Indexed by suit, so the order has to match `Suits`: diamonds 0, clubs 1, hearts 2, spades 3.
constexpr Row kLeadCounts{{&Game::diamondPlayTypeTime, &Game::clubPlayTypeTime,
                           &Game::heartPlayTypeTime, &Game::spadePlayTypeTime}};

}  // namespace

void AbstractGameData::Init(engine::Files& /*files*/) { playerCards.assign(seatCount, {}); }

void AbstractGameData::ResetValueForNewGame() {
    gameDataState = GameState::GS_WAITING_FOR_START;
    pot = 0;
    roundCount = 0;
    // Needs `userSeatNo` to be set already. For a user in seat 0 this gives seat 3.
    defensiveAIPlayer = GetPreviousSeat(userSeatNo);
    topDownPoint = leftRightPoint = 0;
    topDownScoreValue = leftRightScoreValue = 0;
}

void AbstractGameData::ResetValueForNewRound() {
    ResetValueForNewTrickRound();
    ClearPlayerCards();
    middleCards.clear();
    playedCard.fill(0);
    // Flags are reset on the cards that the deck holds now. Clearing the hands and the table above
    // only drops pointers and gives nothing back to the deck.
    for (const CardPtr& card : deck->GetAllCards()) {
        card->is7thCard = card->isUsed = false;
        card->isPlayable = true;
    }
    isSecondRoundDistributed = isPreDistributionInvalid = false;

    bidCompleteCount = currentMaxBidValue = bidExtraValue = 0;
    // Seat 0 is a real seat, so "nobody" has to be -1 and not 0.
    currentMaxBiddedPlayerNo = doubleGivenPlayer = redoubleGivenPlayer = pairHolder = kNoSeat;
    scoreFactor = 1;
    openOffer = Offer::None;
    isSingleHandPlaying = false;

    isTrumpSettingComplete = is7thCardTrump = isTrumpShowed = isUserTrumpShowedNow = false;
    possibleTrumpType = possibleSubTrumpType = SUIT_NONE;

    trickRoundCount = topDownPoint = leftRightPoint = 0;
    kLeadCounts.Fill(*this, 0);
    isSkipOffered = isRoundScored = false;
}

void AbstractGameData::ResetValueForNewTrickRound() {
    trickCompleteCount = 0;
    playType = SUIT_NONE;
    leadPlayedValue = 0;
    // Raw values start at 1, so -1 cannot be mistaken for a ruff.
    trumpValue = -1;
    kPlayedValues.Fill(*this, 0);
    kActiveValues.Fill(*this, 0);
}

void AbstractGameData::ClearPlayerCards() {
    for (Cards& hand : playerCards) hand.clear();
}

// Names are relative to the user. With the user in seat 3, seat 1 is "Partner", seat 0 is "Right"
// because the seats wrap round, and seat 2 is "Left".
std::string AbstractGameData::GetDisplayNameFromUserPresp(int seat) const {
    if (seat == userSeatNo) return "You";
    if (seat == GetPartnerSeat(userSeatNo)) return "Partner";
    if (seat == GetNextSeat(userSeatNo)) return "Right";
    if (seat == GetPreviousSeat(userSeatNo)) return "Left";
    return GetParticipantDisplayName(seat);
}

CardPtr AbstractGameData::PeekParticipantCardAt(int cardIndex, int seat) const {
    const Cards& hand = GetParticipantCardsInSeat(seat);
    return cardIndex >= 0 && cardIndex < std::ssize(hand) ? hand[cardIndex] : nullptr;
}

// The pointer is copied before the erase, so the card outlives its place in the hand. A bad index
// gives null and leaves the hand as it was; later cards move down by one, so indexes held by a
// caller go stale.
CardPtr AbstractGameData::GetParticipantCardAt(int cardIndex, int seat) {
    CardPtr card = PeekParticipantCardAt(cardIndex, seat);
    Cards& hand = GetParticipantCardsInSeat(seat);
    if (card) hand.erase(hand.begin() + cardIndex);
    return card;
}

CardPtr AbstractGameData::GetParticipantCardWitRawValue(int rawValue, int seat) {
    return GetParticipantCardAt(IndexOfCard(GetParticipantCardsInSeat(seat), rawValue), seat);
}

cardgames::core::CardCensus AbstractGameData::TakeCensus() const {
    cardgames::core::CardCensus census;
    for (const Cards& hand : playerCards) census.Count(hand);
    return census.Count(middleCards).Count(deck->GetAllCards());
}

bool AbstractGameData::IsTrickAsRecorded() const {
    for (const CardPtr& card : middleCards) {
        // Counting the seats catches both a card that no seat has recorded and one recorded twice.
        // Seats yet to play hold 0, which matches no card of the pack.
        int seats = 0;
        for (int seat = 0; seat < seatCount; ++seat)
            seats += GetPlayedRawValue(seat) == card->rawValue;
        if (seats != 1) return false;
    }
    // An empty table passes whatever the other fields say. Otherwise `middleCards` must be in the
    // order played, since its first card stands for the lead.
    return middleCards.empty() || (playType == middleCards.front()->type &&
                                   leadPlayedValue == HighestOfSuit(middleCards, playType));
}

bool AbstractGameData::IsCardPlayable2(int cardIndex, int seat) const {
    const CardPtr card = PeekParticipantCardAt(cardIndex, seat);
    return card && card->isPlayable;
}

bool AbstractGameData::HasTrumpPoint(const Cards& cards) const {
    // Without a seventh card the answer is false, whatever the hand holds.
    return card7thTrump && PointsOfSuit(cards, trumpType) > 0;
}

int AbstractGameData::GetCurrentBid(int seat) const { return kCalls.Get(*this, seat); }

void AbstractGameData::SetCurrentBid(int seat, int value) { kCalls.Set(*this, seat, value); }

int AbstractGameData::GetPlayedRawValue(int seat) const { return kPlayedValues.Get(*this, seat); }

int AbstractGameData::GetPlayedActiveValue(int seat) const {
    return kActiveValues.Get(*this, seat);
}

void AbstractGameData::SetPlayedValue(int seat, int rawValue, int activeValue) {
    SetPlayedRawValue(seat, rawValue);
    SetPlayedActiveValue(seat, activeValue);
}

void AbstractGameData::SetPlayedRawValue(int seat, int value) {
    kPlayedValues.Set(*this, seat, value);
}

void AbstractGameData::SetPlayedActiveValue(int seat, int value) {
    kActiveValues.Set(*this, seat, value);
}

// Counts one more trick led in the current suit. It has to run once per trick and before
// `ResetValueForNewTrickRound`, which wipes `playType`.
void AbstractGameData::updateSomeValueBeforeCompare() {
    isUserTrumpShowedNow = false;
    kLeadCounts.Set(*this, playType, getPlayTimeOfType(playType) + 1);
}

std::vector<cardgames::core::HandCard> AbstractGameData::ReadHand(int seat) const {
    std::vector<cardgames::core::HandCard> hand;
    for (const CardPtr& card : GetParticipantCardsInSeat(seat)) {
        hand.push_back({card->rawValue, card->isPlayable});
    }
    return hand;
}

const ICard& AbstractGameData::GetParticipantCardInSeat(int seat, int index) const {
    return *GetParticipantCardsInSeat(seat).at(index);
}

// A side wins by reaching 6 or by the other side falling to -6, and a seat stands for its side.
// The user's side is tested first, so at 6 to 6 the user's seat is returned. With neither limit
// reached the answer is `kNoSeat`.
int AbstractGameData::GetGameWinner() const {
    const int opponent = GetNextSeat(userSeatNo);
    const int ours = ScoreOf(userSeatNo);
    const int theirs = ScoreOf(opponent);
    if (ours >= kWinningScore || theirs <= -kWinningScore) return userSeatNo;
    if (ours <= -kWinningScore || theirs >= kWinningScore) return opponent;
    return kNoSeat;
}

int AbstractGameData::GetActiveParticipantCount() const {
    int count = 0;
    for (int seat = 0; seat < seatCount; ++seat) count += IsParticipantInSeatActive(seat) ? 1 : 0;
    return count;
}

bool AbstractGameData::IsParticipantInSeatBot(int seat) const {
    // The empty test comes first because an empty seat has a null participant. A bot here is a
    // participant that is present but not active.
    return !IsSeatEmpty(seat) && !GetParticipantInSeat(seat)->IsActive();
}

bool AbstractGameData::IsGameOver() const {
    return std::abs(topDownScoreValue) >= gameLength || std::abs(leftRightScoreValue) >= gameLength;
}

float AbstractGameData::GetScore(int /*seat*/) const {
    throw engine::NotImplementedError("GetScore");
}

int AbstractGameData::GetCurrentLeadWinCount(int /*seat*/) const {
    throw engine::NotImplementedError("GetCurrentLeadWinCount");
}

// The conditional picks the field itself, not a copy, so the assignment lands in the side's score.
// Setting seat 2 therefore overwrites what was set for seat 0.
void AbstractGameData::SetFinalScore(int seat, int score) {
    (IsLeftRight(seat) ? leftRightScoreValue : topDownScoreValue) = score;
}

CardPtr AbstractGameData::PeekParticipantCardWitRawValue(int rawValue, int seat) const {
    return PeekParticipantCardAt(IndexOfCard(GetParticipantCardsInSeat(seat), rawValue), seat);
}

void AbstractGameData::RemoveParticipantCardWithRawValue(int rawValue, int seat) {
    // Taking the card out is the whole effect; the returned pointer is dropped on purpose.
    GetParticipantCardWitRawValue(rawValue, seat);
}

int AbstractGameData::getPlayTimeOfType(int type) const { return kLeadCounts.Get(*this, type); }

}  // namespace com::ravik::cardgames::sendavo
