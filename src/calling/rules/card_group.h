#pragma once

#include <string_view>

#include "calling/rules/card.h"

namespace com::ravik::cardgames::calling {

/// A meld of up to four cards. Neither game makes one.
struct CardGroup {
    static constexpr std::string_view kClassName = "com.ravik.cardgames.calling.CardGroup";
    static constexpr int TOP = 0, PAIR = 1, COLOR = 2, RUN = 3, COLOR_RUN = 4, TROY = 5;

    struct CardGroupComparator {
        /// -1 when `a` is the higher group, otherwise 1. As it never answers 0, it is no order
        /// that a standard sort could use. Throws when a card that it must compare is missing.
        int Compare(const CardGroup& a, const CardGroup& b) const;
    };

    void reset() { type = value = 0; }
    void Describe(engine::Archive& archive);

    int type = TOP;
    int value = 0;
    CardPtr card1, card2, card3, card4;
};

}  // namespace com::ravik::cardgames::calling
