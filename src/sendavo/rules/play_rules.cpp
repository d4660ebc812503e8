#include <algorithm>

#include "sendavo/rules/abstract_game_data.h"
#include "sendavo/rules/player.h"

namespace com::ravik::cardgames::sendavo {

bool AbstractGameData::CanFollowSuit(const Cards& cards) const {
    return std::any_of(cards.begin(), cards.end(), [this](const CardPtr& card) {
        return card->type == playType && !card->is7thCard;
    });
}

void AbstractGameData::MarkPlayable(const Cards& cards, bool canFollow) {
    const auto isUndertrump = [this](const CardPtr& card) {
        return isTrumpShowed && card->type == trumpType && card->rawValue < trumpValue;
    };
    const bool hasOnlyUndertrumps = std::all_of(cards.begin(), cards.end(), isUndertrump);
    for (const CardPtr& card : cards) {
        card->isPlayable =
            canFollow ? card->type == playType : hasOnlyUndertrumps || !isUndertrump(card);
    }
    isTrumpEnable = !canFollow;
}

void AbstractGameData::checkPlayerCardValidity(const Cards& cards) {
    MarkPlayable(cards, CanFollowSuit(cards));
    if (!is7thCardTrump || isTrumpShowed) return;
    for (const CardPtr& card : cards) {
        if (card->is7thCard) card->isPlayable = false;
    }
}

void AbstractGameData::checkUserCardValidity(const Cards& userCards) {
    MarkPlayable(userCards, CountOfSuit(userCards, playType) > 0);
}

void AbstractGameData::checkPlayerCardValidityAfterShowTrump(const Cards& userCards) const {
    const bool holdsTrump = GetNoOfTrumpCard(userCards) > 0;
    for (const CardPtr& card : userCards) card->isPlayable = !holdsTrump || card->type == trumpType;
}

void AbstractGameData::checkUserCardValidityAfterShowTrump(const Cards& userCards) const {
    checkPlayerCardValidityAfterShowTrump(userCards);
}

void AbstractGameData::RecordCard(int seat, const Card& card) {
    if (trickCompleteCount == 0) playType = card.type;
    int worth = 0;
    if (card.type == playType) {
        worth = card.rawValue;
        leadPlayedValue = std::max(leadPlayedValue, card.rawValue);
    } else if (isTrumpShowed && card.type == trumpType) {
        worth = card.rawValue + kRuffBonus;
    }
    SetPlayedValue(seat, card.rawValue, worth);
}

void AbstractGameData::showTrumpCard(int player) {
    possibleTrumpType = possibleSubTrumpType = SUIT_NONE;
    isTrumpShowed = true;
    if (isSingleHandPlaying) return;
    CheckPair();
    if (is7thCardTrump && card7thTrump) {
        card7thTrump->is7thCard = false;
        card7thTrump = nullptr;
        UpdateIs7thSelectedOfPlayer();
    }
    PlayerAt(player).targetPoint = getTargetPoint(player);
}

int AbstractGameData::FindPairHolder() const {
    for (int seat = 0; seat < seatCount; ++seat) {
        const Cards& hand = GetParticipantCardsInSeat(seat);
        if (IndexOfCard(hand, RawValueOf(trumpType, RK)) >= 0 &&
            IndexOfCard(hand, RawValueOf(trumpType, RQ)) >= 0) {
            return seat;
        }
    }
    return kNoSeat;
}

int AbstractGameData::CheckPair() {
    const int holder = FindPairHolder();
    if (holder == kNoSeat) return kNoSeat;
    bidExtraValue =
        IsOnBiddingSide(holder) ? std::max(-kPairWorth, BID_MIN - bidValue) : kPairWorth;
    bidValue += bidExtraValue;
    return holder;
}

}  // namespace com::ravik::cardgames::sendavo
