/*
 * Reads suits and ranks out of raw values and writes cards as text, all without state. The suit
 * and rank forms that take a `Card` pass on its `rawValue`, so they answer as its number would,
 * whatever its `type` or `sortValue` holds.
 */
#pragma once

#include <string>
#include <vector>

#include "calling/rules/card.h"
#include "calling/rules/pack.h"

namespace com::ravik::cardgames::calling {

/// Suits, ranks and log texts of cards and raw values.
struct CardUtil {
    CardUtil() = delete;

    // Keeps the order, so a position in the result is also the card's position in the list. No
    // pointer may be null.
    static std::vector<int> ToValueArray(const CardList& cards);

    static int GetCardSuit(int value) { return SuitOf(value); }
    static int GetCardSuit(const Card& card) { return SuitOf(card.rawValue); }
    /// Both count from 0 for the 2.
    static int GetCardRankZero(int value) { return RankOf(value); }
    static int GetCardRankOne(int value) { return RankOf(value); }
    static int GetCardRankOne(const Card& card) { return RankOf(card.rawValue); }

    static bool IsHearts(int value) { return SuitOf(value) == Hearts; }
    static bool IsClubs(int value) { return SuitOf(value) == Clubs; }
    static bool IsDiamonds(int value) { return SuitOf(value) == Diamonds; }
    static bool IsSpades(int value) { return SuitOf(value) == Spades; }
    static bool IsHearts(const Card& card) { return IsHearts(card.rawValue); }
    static bool IsClubs(const Card& card) { return IsClubs(card.rawValue); }
    static bool IsDiamonds(const Card& card) { return IsDiamonds(card.rawValue); }
    static bool IsSpades(const Card& card) { return IsSpades(card.rawValue); }

    static std::string GetCardRankOneString(int value);
    static std::string GetCardSuitString(int value);
    // Uses `Card::ToString`, as in "T H, k S", where the raw value form writes "T hearts, K
    // spades".
    static std::string ToLogString(const CardList& cards);
    static std::string ToLogString(const std::vector<int>& cards);
    static std::string StringValue(int raw);
};

}  // namespace com::ravik::cardgames::calling
