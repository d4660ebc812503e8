#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "calling/rules/card.h"
#include "core/deck.h"
#include "engine/storage/archive.h"

namespace com::ravik::cardgames::calling {

// The archive saves a pointer as its static type, so a list of cards goes through one of the
// game's own kind. These two change nothing but the pointers' type.
template <class To, class From>
std::vector<std::shared_ptr<To>> CastCards(const std::vector<std::shared_ptr<From>>& cards) {
    std::vector<std::shared_ptr<To>> cast;
    cast.reserve(cards.size());
    for (const auto& card : cards) cast.push_back(std::dynamic_pointer_cast<To>(card));
    return cast;
}

template <class To, class List>
auto CastCards(const std::vector<std::vector<List>>& hands) {
    std::vector<std::vector<std::shared_ptr<To>>> cast;
    cast.reserve(hands.size());
    for (const auto& hand : hands) cast.push_back(CastCards<To>(hand));
    return cast;
}

/// Saves or reads a list of cards, or a list of hands, as cards of one game.
template <class GameCard, class Cards>
void DescribeCards(engine::Archive& archive, std::string_view name, Cards& cards) {
    auto gameCards = CastCards<GameCard>(cards);
    archive.Field(name, gameCards);
    if (archive.IsReading()) cards = CastCards<Card>(gameCards);
}

/// A deck of the 52 cards of one game.
template <class GameCard>
class PackDeck : public core::Deck<Card> {
public:
    explicit PackDeck(bool isEmpty = false) {
        if (!isEmpty) PackDeck::Init();
    }

    void Init() override {
        allCards.clear();
        for (int raw = 1; raw <= kPackSize; ++raw) {
            allCards.push_back(std::make_shared<GameCard>());
            allCards.back()->SetFace(raw);
        }
    }

    void Describe(engine::Archive& archive) {
        archive.Field("SIZE_DECK", SIZE_DECK);
        archive.Field("SIZE_SUIT", SIZE_SUIT);
        archive.Field("SIZE_RANK", SIZE_RANK);
        DescribeCards<GameCard>(archive, "allCards", allCards);
    }

protected:
    template <class GameDeck>
    GameDeck CloneAs() const {
        GameDeck clone(true);
        for (const CardPtr& card : allCards) clone.Add(card->Clone());
        return clone;
    }
};

}  // namespace com::ravik::cardgames::calling
