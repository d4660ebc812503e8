/*
 * Gives Ostrane its own card, which adds a visibility state to the shared calling card, and a deck
 * made of such cards.
 */
#pragma once

#include <memory>
#include <string_view>

#include "calling/rules/card.h"
#include "calling/rules/card_group.h"
#include "calling/rules/card_util.h"
#include "calling/rules/pack_deck.h"
#include "engine/base/errors.h"

namespace com::ravik::cardgames::ostrane {

namespace core {

class Card final : public calling::Card {
public:
    static constexpr std::string_view kClassName = "com.ravik.cardgames.ostrane.core.Card";

    void SetValues(int rValue, int pValue, int sValue, int vState) {
        calling::Card::SetValues(rValue, pValue, sValue);
        visibleState = vState;
    }

    void Initialize() override {
        calling::Card::Initialize();
        visibleState = INVISINLE;
    }

    // Throws whenever it is called, also through a pointer to the base card.
    int GetSuit() const override { throw engine::NotImplementedError("GetSuit"); }

    // The base card's fields are described first, and the visibility state is added so that it
    // goes through the archive with them.
    void Describe(engine::Archive& archive) {
        calling::Card::Describe(archive);
        archive.Field("visibleState", visibleState);
    }

    // Another field beside this one would need its place in Initialize and Describe too, while
    // Copy would take it along by itself.
    int visibleState = INVISINLE;

private:
    // Builds the derived type, so a card copied through its base keeps its visibleState.
    calling::CardPtr Copy() const override { return std::make_shared<Card>(*this); }
};

}  // namespace core

class OstraneDeck final : public calling::PackDeck<core::Card> {
public:
    static constexpr std::string_view kClassName = "com.ravik.cardgames.ostrane.OstraneDeck";
    static constexpr int DECK_SIZE = calling::kPackSize;

    using PackDeck::PackDeck;

    CardPtr GetCard(int index) const { return PeekCard(index); }
    CardPtr GetCardWithRawValue(int value) const { return PeekCardWithRawValue(value); }
    OstraneDeck Clone() const { return CloneAs<OstraneDeck>(); }
};

using calling::CardGroup;

namespace utils {
using calling::CardUtil;
}

}  // namespace com::ravik::cardgames::ostrane
