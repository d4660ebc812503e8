#pragma once

#include <string>
#include <vector>

#include "sendavo/rules/card.h"

namespace com::ravik::cardgames::sendavo::utils {

/// Reads suits, ranks and names from raw values.
struct CardUtil {
    static constexpr int rankSize = kRankCount;
    static constexpr int suitSize = kSuitCount;

    /// -1 for a value outside the pack.
    static constexpr int GetCardSuit(int value) {
        return value >= 1 && value <= kPackSize ? (value - 1) / rankSize : Card::SUIT_NONE;
    }
    static int GetCardSuit(const Card& c) { return GetCardSuit(c.rawValue); }
    static constexpr int GetCardRank(int value) { return (value - 1) % rankSize; }
    static int GetCardRank(const Card& card) { return GetCardRank(card.rawValue); }
    static std::string GetCardRankString(int value);
    static std::string ToLogString(const Cards& cards);

    static std::string GetCardSuitString(int value, bool isLong);
    static std::string ToCardString(int card);
    static std::string ToLogString(const std::vector<int>& values);
    static std::string StringValue(int raw);
    static std::vector<int> ToValueArray(const Cards& cards);
    static bool IsDiamonds(const auto& card) { return GetCardSuit(card) == Card::DIAMOND; }
    static bool IsClubs(const auto& card) { return GetCardSuit(card) == Card::CLUB; }
    static bool IsHearts(const auto& card) { return GetCardSuit(card) == Card::HEART; }
    static bool IsSpades(const auto& card) { return GetCardSuit(card) == Card::SPADE; }
};

}  // namespace com::ravik::cardgames::sendavo::utils

namespace com::ravik::cardgames::sendavo {

using utils::CardUtil;

int CountOfSuit(const Cards& cards, int suit);
int CountOfRank(const Cards& cards, Rank rank);
int PointsOf(const Cards& cards);
int PointsOfSuit(const Cards& cards, int suit);
/// The highest raw value of the suit among the cards, or 0.
int HighestOfSuit(const Cards& cards, int suit);
/// Where the card with this raw value lies, or -1.
int IndexOfCard(const Cards& cards, int rawValue);
/// Highest raw value first: the order of every hand.
void SortHand(Cards& cards);

}  // namespace com::ravik::cardgames::sendavo
