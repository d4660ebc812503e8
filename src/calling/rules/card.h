#pragma once

#include <compare>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calling/rules/pack.h"
#include "core/card.h"

namespace engine {
class Archive;
}

namespace com::ravik::cardgames::calling {

/// A card of the 52-card pack. Each game's pack is made of that game's own kind of it.
class Card : public ICard {
public:
    static constexpr std::string_view kClassName = "com.ravik.cardgames.calling.Card";
    /// Both games name their deck's file alike, and neither writes it.
    static constexpr std::string_view kDeckKey = "deck.vornel";

    static constexpr int INVISINLE = -1, FRONT = 0, BACK = 1;
    static constexpr int DIAMOND = Diamonds, CLUB = Clubs, HEART = Hearts, SPADE = Spades;
    static constexpr int SUIT_NONE = NoSuit;

    /// An order of its own, which is not that of the suit numbers.
    enum class Suit { Clubs, Diamonds, Hearts, Spades, None };

    // Each comparator answers -1 when `a` comes first, 1 when `b` does, and 0 for equal keys.
    struct CardComparator {
        int Compare(const Card& a, const Card& b) const { return Order(b.sortValue, a.sortValue); }
    };
    struct CardComparatorColorAsc {
        int Compare(const Card& a, const Card& b) const { return Order(a.rawValue, b.rawValue); }
    };
    struct CardComparatorColorDsc {
        int Compare(const Card& a, const Card& b) const { return Order(b.rawValue, a.rawValue); }
    };

    int GetRawValue() const override { return rawValue; }
    int GetRank() const override { return RankOf(rawValue); }
    int GetSuit() const override { return SuitOf(rawValue); }

    void SetValues(int rValue, int pValue, int sValue);
    /// Makes this the card of the pack that has the raw value.
    void SetFace(int raw);
    /// A copy, of the same game's kind, in all but the image value.
    std::shared_ptr<Card> Clone() const;
    /// Puts back the raw, point and sort value of a new card.
    virtual void Initialize();
    /// Such as "T H" or "k S".
    std::string ToString() const;

    void Describe(engine::Archive& archive);

    bool operator==(const Card& other) const { return rawValue == other.rawValue; }
    auto operator<=>(const Card& other) const { return rawValue <=> other.rawValue; }
    auto operator<=>(int raw) const { return rawValue <=> raw; }

    bool isUsed = false;
    /// Set on the user's cards when the user's turn comes.
    bool isPlayable = false;
    int rawValue = kBlankRawValue;
    /// The suit number.
    int type = 0;
    int pointValue = kSmallCardPoints;
    /// The rank.
    int sortValue = 0;
    int subSortValue = 0;
    int groupValue = 0;
    int imageValue = 0;

private:
    static constexpr int kBlankRawValue = 33;
    static constexpr int kSmallCardPoints = 5;
    static constexpr int kHonourPoints = 10;

    virtual std::shared_ptr<Card> Copy() const { return std::make_shared<Card>(*this); }

    static int Order(int a, int b) { return (a > b) - (a < b); }
};

using CardPtr = std::shared_ptr<Card>;
using CardList = std::vector<CardPtr>;

}  // namespace com::ravik::cardgames::calling
