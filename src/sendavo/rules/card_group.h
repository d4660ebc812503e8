#pragma once

#include <string_view>
#include <tuple>

#include "engine/storage/archive.h"
#include "sendavo/rules/card.h"

namespace com::ravik::cardgames::sendavo::core {

/// Up to four cards that belong together. No rule of the game forms one yet.
struct CardGroup {
    static constexpr std::string_view kClassName = "com.ravik.cardgames.sendavo.core.CardGroup";
    static constexpr int TOP = 0, PAIR = 1, COLOR = 2, RUN = 3, COLOR_RUN = 4, TROY = 5;

    /// Best first. It never answers that two groups are equal, so a sort must be handed
    /// `Compare(a, b) < 0` and nothing else.
    struct CardGroupComparator {
        int Compare(const CardGroup& a, const CardGroup& b) const {
            return a.Strength() > b.Strength() ? -1 : 1;
        }
    };

    void reset() { type = value = 0; }

    void Describe(engine::Archive& archive) {
        archive.Field("type", type);
        archive.Field("value", value);
        archive.Field("card1", card1);
        archive.Field("card2", card2);
        archive.Field("card3", card3);
        archive.Field("card4", card4);
    }

    int type = 0;
    int value = 0;
    CardPtr card1, card2, card3, card4;

private:
    std::tuple<int, int, int> Strength() const {
        return {value, card2 ? card2->sortValue : -1, card3 ? card3->sortValue : -1};
    }
};

}  // namespace com::ravik::cardgames::sendavo::core
