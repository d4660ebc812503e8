/*
 * Decides which cards of a hand may be played, records what a played card is worth and carries out
 * the showing of the trump. The playability functions build a set of bits in hand order from the
 * record and a CardChoice, and Mark then copies it to the cards, so the hand must not be reordered
 * in between. Showing the trump also moves the bid when one hand holds the trump king and queen.
 */
#include <algorithm>

#include "sendavo/rules/abstract_game_data.h"
#include "sendavo/rules/player.h"

namespace com::ravik::cardgames::sendavo {

namespace {

bool IsFaceDown(const Card& card, const CardChoice& table) {
    // Compares addresses, not values: `turnedUp` must point to the very card in the hand, as a
    // clone would still count as face down.
    return card.is7thCard && &card != table.turnedUp;
}

}  // namespace

CardChoice::CardChoice(const AbstractGameData& game)
    : playType(game.playType),
      trumpValue(game.trumpValue),
      guess{game.possibleTrumpType, game.possibleSubTrumpType},
      isTrumpEnable(game.isTrumpEnable) {}

bool AbstractGameData::CanFollowSuit(const Cards& cards, const CardChoice& table) const {
    return std::any_of(cards.begin(), cards.end(), [&table](const CardPtr& card) {
        return card->type == table.playType && !IsFaceDown(*card, table);
    });
}

AbstractGameData::Playable AbstractGameData::Allowed(const Cards& cards, const CardChoice& table,
                                                     bool canFollow) const {
    const bool isShown = isTrumpShowed || table.showsTrump;
    // With a trump of 30 on the table, a 27 of trumps is an undertrump and a 31 is not.
    const auto isUndertrump = [&](const CardPtr& card) {
        return isShown && card->type == trumpType && card->rawValue < table.trumpValue;
    };
    // A hand of nothing but undertrumps may play any of them; otherwise it would have no card to
    // play.
    const bool hasOnlyUndertrumps = std::all_of(cards.begin(), cards.end(), isUndertrump);
    Playable playable;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const CardPtr& card = cards[index];
        playable.set(index, canFollow ? card->type == table.playType
                                      : hasOnlyUndertrumps || !isUndertrump(card));
    }
    return playable;
}

AbstractGameData::Playable AbstractGameData::PlayableCards(const Cards& cards,
                                                           const CardChoice& table) const {
    Playable playable = Allowed(cards, table, CanFollowSuit(cards, table));
    if (!is7thCardTrump || isTrumpShowed || table.showsTrump) return playable;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        // Allowed looks only at suit and value, so the hidden 7th card has to be withdrawn here.
        if (IsFaceDown(*cards[index], table)) playable.reset(index);
    }
    return playable;
}

AbstractGameData::Playable AbstractGameData::PlayableAfterAskingForTrump(const Cards& cards) const {
    const bool holdsTrump = GetNoOfTrumpCard(cards) > 0;
    Playable playable;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        // Whoever asks for the trump must play one if the hand holds any; without one, every card
        // is open.
        playable.set(index, !holdsTrump || cards[index]->type == trumpType);
    }
    return playable;
}

void AbstractGameData::Mark(const Cards& cards, Playable playable) {
    for (std::size_t index = 0; index < cards.size(); ++index) {
        cards[index]->isPlayable = playable.test(index);
    }
}

void AbstractGameData::checkPlayerCardValidity(const Cards& cards) {
    const CardChoice now{*this};
    Mark(cards, PlayableCards(cards, now));
    isTrumpEnable = !CanFollowSuit(cards, now);
}

void AbstractGameData::checkUserCardValidity(const Cards& userCards) {
    // Counts the whole list, so a face-down 7th card also counts as following suit here, unlike in
    // checkPlayerCardValidity.
    const bool canFollow = CountOfSuit(userCards, playType) > 0;
    Mark(userCards, Allowed(userCards, CardChoice{*this}, canFollow));
    isTrumpEnable = !canFollow;
}

void AbstractGameData::checkPlayerCardValidityAfterShowTrump(const Cards& userCards) const {
    Mark(userCards, PlayableAfterAskingForTrump(userCards));
}

void AbstractGameData::checkUserCardValidityAfterShowTrump(const Cards& userCards) const {
    checkPlayerCardValidityAfterShowTrump(userCards);
}

void AbstractGameData::RecordCard(int seat, const Card& card) {
    // Has to precede the comparison below, so that the card led always follows its own suit.
    if (trickCompleteCount == 0) playType = card.type;
    int worth = 0;
    if (card.type == playType) {
        worth = card.rawValue;
        leadPlayedValue = std::max(leadPlayedValue, card.rawValue);
    } else if (isTrumpShowed && card.type == trumpType) {
        // After a lead of 12, a 15 of that suit counts 15, a shown trump of 3 counts 3 plus the
        // bonus, and any other card 0.
        worth = card.rawValue + kRuffBonus;
    }
    SetPlayedValue(seat, card.rawValue, worth);
}

void AbstractGameData::showTrumpCard(int player) {
    possibleTrumpType = possibleSubTrumpType = SUIT_NONE;
    isTrumpShowed = true;
    if (isSingleHandPlaying) return;
    // Moves `bidValue` before the target is worked out below. It adds to the bid at each call, so
    // the trump may be shown only once a round.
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

int AbstractGameData::PairMove() const {
    const int holder = FindPairHolder();
    if (holder == kNoSeat) return 0;
    // The bidding side's pair lowers the bid, but never past BID_MIN: were the pair worth 4 and
    // the bid 2 above the minimum, the move would be -2. The other side's pair raises it in full.
    return IsOnBiddingSide(holder) ? std::max(-kPairWorth, BID_MIN - bidValue) : kPairWorth;
}

int AbstractGameData::CheckPair() {
    const int holder = FindPairHolder();
    if (holder == kNoSeat) return kNoSeat;
    bidExtraValue = PairMove();
    bidValue += bidExtraValue;
    return holder;
}

}  // namespace com::ravik::cardgames::sendavo
