/*
 * Gives Vornel its own card and deck types on top of the shared calling ones, and lets its
 * namespaces use the shared group and helper types by short names. Copies of either type keep that
 * type.
 */
#pragma once

#include <memory>
#include <string_view>

#include "calling/rules/card.h"
#include "calling/rules/card_group.h"
#include "calling/rules/card_util.h"
#include "calling/rules/pack_deck.h"

namespace com::ravik::cardgames::vornel::core {

class Card final : public calling::Card {
public:
    static constexpr std::string_view kClassName = "com.ravik.cardgames.vornel.core.Card";

    // Ranks start at 0, so a seven is 5 and the ace, as the highest, is 12.
    static constexpr int RANK_2 = 0, RANK_3 = 1, RANK_4 = 2, RANK_5 = 3, RANK_6 = 4, RANK_7 = 5;
    static constexpr int RANK_8 = 6, RANK_9 = 7, RANK_T = 8, RANK_J = 9, RANK_Q = 10, RANK_K = 11;
    static constexpr int RANK_A = 12;

private:
    // Copying through a base pointer must build this class, or the copy would lose its own type.
    calling::CardPtr Copy() const override { return std::make_shared<Card>(*this); }
};

class VornelDeck final : public calling::PackDeck<Card> {
public:
    static constexpr std::string_view kClassName = "com.ravik.cardgames.vornel.core.VornelDeck";

    static constexpr int DIAMOND = Card::DIAMOND, CLUB = Card::CLUB;
    static constexpr int HEART = Card::HEART, SPADE = Card::SPADE;

    using PackDeck::PackDeck;

    VornelDeck Clone() const { return CloneAs<VornelDeck>(); }
};

using calling::CardGroup;

}  // namespace com::ravik::cardgames::vornel::core

namespace com::ravik::cardgames::vornel::utils {

using calling::CardUtil;

}  // namespace com::ravik::cardgames::vornel::utils
