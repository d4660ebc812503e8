#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/card.h"

namespace engine {
class Archive;
}

namespace com::ravik::cardgames::sendavo::core {

/// The suit numbers, for the classes that speak of suits to inherit.
struct Suits {
    static constexpr int DIAMOND = 0;
    static constexpr int CLUB = 1;
    static constexpr int HEART = 2;
    static constexpr int SPADE = 3;
    /// Where a trump is stored: the bidder's 7th card, whose suit is not known yet.
    static constexpr int SEVENTH = 4;
    static constexpr int card7th = SEVENTH;
    static constexpr int NO_TRUMP = 5;
    static constexpr int SUIT_NONE = -1;
};

/// The ranks in rising order.
enum Rank : int { R7, R8, RQ, RK, R10, RA, R9, RJ };

inline constexpr int kSuitCount = 4;
inline constexpr int kRankCount = 8;
inline constexpr int kPackSize = kSuitCount * kRankCount;

/// Raw values run from 1 to 32, suit by suit; within a suit the higher one wins.
constexpr int RawValueOf(int suit, int rank) { return suit * kRankCount + rank + 1; }

constexpr int PointsOfRank(int rank) {
    switch (rank) {
        case RJ: return 3;
        case R9: return 2;
        case RA:
        case R10: return 1;
        default: return 0;
    }
}

class Card final : public ICard, public Suits {
public:
    static constexpr std::string_view kClassName = "com.ravik.cardgames.sendavo.core.Card";
    static constexpr std::string_view kDeckKey = "deck.sendavo";

    /// The order of every hand. Like its fellows it answers below 0 when `a` comes first.
    struct CardComparatorColorDsc {
        int Compare(const Card& a, const Card& b) const { return b.rawValue - a.rawValue; }
    };
    struct CardComparatorColorAsc {
        int Compare(const Card& a, const Card& b) const { return a.rawValue - b.rawValue; }
    };
    struct CardComparatorASC {
        int Compare(const Card& a, const Card& b) const {
            return a.sortValue != b.sortValue ? a.sortValue - b.sortValue
                                              : a.subSortValue - b.subSortValue;
        }
    };
    struct CardComparatorDSC {
        int Compare(const Card& a, const Card& b) const {
            return CardComparatorASC{}.Compare(b, a);
        }
    };

    Card() { Initialize(); }
    /// The card of the pack that has this raw value.
    explicit Card(int value);

    /// Puts back the placeholders of a card that has no values yet.
    void Initialize();
    void SetValues(int rValue, int pValue, int sValue);

    int GetRawValue() const override { return rawValue; }
    int GetRank() const override;
    int GetSuit() const override { return type; }
    std::string ToString(bool isShort = true) const;

    void Describe(engine::Archive& archive);
    void Validate() const;

    std::shared_ptr<Card> Clone() const { return std::make_shared<Card>(*this); }
    std::string ValuesToString() const;

    bool isUsed = false;
    bool isPlayable = false;
    int rawValue = 0;
    /// The suit.
    int type = 0;
    int pointValue = 0;
    /// The rank.
    int sortValue = 0;
    int subSortValue = 0;
    int groupValue = 0;
    /// The bidder's face-down trump.
    bool is7thCard = false;
};

using CardPtr = std::shared_ptr<Card>;
using Cards = std::vector<CardPtr>;

}  // namespace com::ravik::cardgames::sendavo::core

namespace com::ravik::cardgames::sendavo {

using core::Card;
using core::CardPtr;
using core::Cards;
using core::kPackSize;
using core::kRankCount;
using core::kSuitCount;
using core::PointsOfRank;
using core::Rank;
using core::RawValueOf;
using enum core::Rank;

}  // namespace com::ravik::cardgames::sendavo
