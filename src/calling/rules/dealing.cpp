/*
 * Deals the pack again and again until no hand breaks the limits on aces and suit lengths. Hands
 * that already pass are left as they are. Deck and hands must hold the whole pack between them
 * beforehand, because cards on the table are dropped, not gathered.
 */
#include "calling/rules/dealing.h"

#include <algorithm>

#include "core/card_shuffler.h"

namespace com::ravik::cardgames::calling {
namespace {

constexpr int kMostAces = 3;

void DealAround(GameData& game) {
    int seat = game.firstPlayingPlayer;
    // With four seats each gets 13 cards; from seat 1 the order runs 1, 2, 3, 0, 1.
    for (int dealt = 0; dealt < kPackSize; ++dealt) {
        game.playerCards.at(seat).push_back(game.GetDeck().DealLastCard());
        seat = game.GetNextSeat(seat);
    }
    for (CardList& hand : game.playerCards) {
        std::sort(hand.begin(), hand.end(), [](const CardPtr& a, const CardPtr& b) {
            return GameData::cardColorComparatorAsc.Compare(*a, *b) < 0;
        });
    }
}

}  // namespace

void ShuffleByDrawing(CardList& cards, int passes, engine::Random& random) {
    util::CardShuffler::ShuffleCardsArray(random, cards, passes);
}

bool IsDistributionValid(const GameData& game, int minSuit) {
    std::size_t cards = 0;
    for (int seat = 0; seat < game.seatCount; ++seat) {
        const Holding hand = game.HandOf(seat);
        const auto isShort = [&](Suit suit) { return hand.Length(suit) < minSuit; };
        if (hand.CountOfRank(Ace) > kMostAces) return false;
        if (std::any_of(kSuits.begin(), kSuits.end(), isShort)) return false;
        cards += hand.Cards().size();
    }
    // Empty hands fail here even when `minSuit` is 0, so a first deal does take place.
    return cards == kPackSize;
}

bool ReplaceIncompleteDeck(GameData& game) {
    if (game.GetDeck().Count() == game.GetDeck().Size()) return false;
    // The old hands must go, or their cards would double those of the new pack.
    game.ClearPlayerCards();
    game.GetDeck().Init();
    return true;
}

// With hands of 13, `minSuit` can be 3 at most: 4 in each of four suits takes 16 cards, and the
// loop would not end.
void DealUntilValid(GameData& game, int minSuit, const std::function<void(CardList&)>& shuffle) {
    while (!IsDistributionValid(game, minSuit)) {
        game.ReturnHandsToDeck();
        shuffle(game.GetDeck().GetAllCards());
        game.middleCards.clear();
        DealAround(game);
    }
}

}  // namespace com::ravik::cardgames::calling
