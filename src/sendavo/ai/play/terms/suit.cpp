/*
 * Sorts a suit's ranks once, at construction, into those in the hand, those gone and those on the
 * table. Questions about masters, heirs and beating cards are then set arithmetic on this
 * snapshot, and Highest and Lowest turn a set back into a card of the hand. FaceDown instead reads
 * the hand and the choice on each call.
 */
#include "sendavo/ai/play/terms/suit.h"

namespace com::ravik::cardgames::sendavo::play {

namespace {

Ranks RanksAmong(const Cards& cards, int suit) {
    Ranks ranks;
    for (const CardPtr& card : cards) {
        if (card->type == suit) ranks = ranks | Ranks{RankOf(card->rawValue)};
    }
    return ranks;
}

Ranks RanksGone(const AbstractGameData& game, int suit) {
    // An id that is no suit has no entries in `playedCard`, so nothing of it counts as gone.
    if (suit < Card::DIAMOND || suit > Card::SPADE) return {};
    return Ranks::Where([&](Rank rank) { return game.playedCard[RawValueOf(suit, rank)] != 0; });
}

}  // namespace

Suit::Suit(const AbstractGameData& game, const Cards& hand, int id, const CardChoice* choice)
    : hand_(&hand),
      choice_(choice),
      id_(id),
      timesLed_(game.getPlayTimeOfType(id)),
      mine_(RanksAmong(hand, id)),
      gone_(RanksGone(game, id)),
      onTable_(RanksAmong(game.middleCards, id)) {}

// Asked each time, since a seat may turn the card up in the middle of a decision.
Ranks Suit::FaceDown() const {
    const Card* turnedUp = choice_ ? choice_->turnedUp : nullptr;
    for (const CardPtr& card : *hand_) {
        if (card->is7thCard && card.get() != turnedUp && card->type == id_) {
            return {RankOf(card->rawValue)};
        }
    }
    return {};
}

// Only the best rank still outside matters: with jack and ace in hand and the nine outside, just
// the jack is above it. With nothing outside, every card of mine is a master.
Ranks Suit::Masters() const {
    const Ranks others = Except(mine_ | gone_);
    return others.IsEmpty() ? mine_ : mine_ & Ranks::Above(others.Highest());
}

bool Suit::hasSecondLeadOfType() const {
    return mine_.HasAny(
        Ranks::Where([this](Rank rank) { return isThisCardIsSecondLeadCard(rank); }));
}

bool Suit::hasThirdLeadOfType() const {
    return mine_.HasAny(
        Ranks::Where([this](Rank rank) { return isThisCardIsThirdLeadCard(rank); }));
}

// Looks from just under `rank` down to `downTo` inclusive. A card on the table is not gone yet, so
// it can be the heir and make this false.
bool Suit::HoldsHeirOf(Rank rank, Rank downTo) const {
    const Ranks heirs = Ranks::Below(rank) - Ranks::Below(downTo) - gone_;
    return !heirs.IsEmpty() && Holds(heirs.Highest());
}

Ranks Suit::Beating(int rawValue) const {
    return mine_ & Ranks::Where([&](Rank rank) { return Raw(rank) > rawValue; });
}

Choice Suit::Highest(Ranks among) const {
    return mine_.HasAny(among) ? Pick((mine_ & among).Highest()) : kNoCard;
}

Choice Suit::Lowest(Ranks among) const {
    return mine_.HasAny(among) ? Pick((mine_ & among).Lowest()) : kNoCard;
}

}  // namespace com::ravik::cardgames::sendavo::play
