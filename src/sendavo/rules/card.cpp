/*
 * Builds a card's values from its raw value, turns them into text, and saves and checks them. The
 * raw value is the source of truth: suit and sub-sort value are derived from it in `SetValues`,
 * and the constructor derives rank and points too. `Validate` relies on this by rebuilding the
 * card from its raw value and comparing.
 */
#include "sendavo/rules/card.h"

#include <fmt/core.h>

#include <array>

#include "engine/storage/archive.h"
#include "engine/storage/require.h"
#include "sendavo/rules/card_util.h"

namespace com::ravik::cardgames::sendavo::core {
namespace {

int SubSortValueOf(int rawValue) {
    switch ((rawValue - 1) % 13) {
        case 0: return 10;
        case 1: return 15;
        case 12: return 20;
        default: return 0;
    }
}

}  // namespace

// Raw value 16 is 1 * 8 + 7 + 1, the jack of clubs, so it gets rank 7 and 3 points.
Card::Card(int value) {
    const int rank = CardUtil::GetCardRank(value);
    SetValues(value, PointsOfRank(rank), rank);
}

// The raw value becomes 33, just past the pack, so `Validate` refuses a card that was never given
// values. Suit and flags are not touched.
void Card::Initialize() {
    rawValue = kPackSize + 1;
    pointValue = 5;
    sortValue = 0;
}

// Points and rank are taken as given, without a check against the raw value.
void Card::SetValues(int rValue, int pValue, int sValue) {
    rawValue = rValue;
    pointValue = pValue;
    sortValue = sValue;
    subSortValue = SubSortValueOf(rValue);
    type = CardUtil::GetCardSuit(rValue);
}

int Card::GetRank() const { return CardUtil::GetCardRank(rawValue); }

std::string Card::ToString(bool isShort) const {
    static constexpr std::array<std::string_view, kSuitCount> kSuitNames = {"Diamonds", "Clubs",
                                                                            "Hearts", "Spades"};
    std::string rank = CardUtil::GetCardRankString(rawValue);
    // Guards the array index below: a suit outside 0 to 3 yields the rank alone.
    if (type < DIAMOND || type > SPADE) return rank;
    return isShort ? fmt::format("{} {}", rank, kSuitNames[type].front())
                   : fmt::format("{} of {}", rank, kSuitNames[type]);
}

void Card::Describe(engine::Archive& archive) {
    archive.Field("isUsed", isUsed);
    archive.Field("isPlayable", isPlayable);
    archive.Field("rawValue", rawValue);
    archive.Field("type", type);
    archive.Field("pointValue", pointValue);
    archive.Field("sortValue", sortValue);
    archive.Field("subSortValue", subSortValue);
    archive.Field("groupValue", groupValue);
    archive.Field("is7thCard", is7thCard);
}

void Card::Validate() const {
    // The range is checked first, since only 1 to 32 can be rebuilt into a card to compare with.
    // Flags and `groupValue` are left out because they do not follow from the raw value.
    engine::RequireWithin(rawValue, 1, kPackSize, "a card's raw value");
    const Card genuine{rawValue};
    engine::Require(type == genuine.type && pointValue == genuine.pointValue &&
                        sortValue == genuine.sortValue && subSortValue == genuine.subSortValue,
                    "a card's values belong to another card");
}

std::string Card::ValuesToString() const {
    return fmt::format(
        "imageValue : {0}, pointValue: {1}, is7thCard: {2}, isPlayable:{3} card: {4}", rawValue,
        pointValue, is7thCard, isPlayable, ToString());
}

}  // namespace com::ravik::cardgames::sendavo::core
