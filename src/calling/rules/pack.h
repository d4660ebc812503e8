#pragma once

#include <array>

/// What Vornel and Ostrane share: 13 cards each, spades for trump, and a call before the play.
namespace com::ravik::cardgames::calling {

inline constexpr int kPackSize = 52;
inline constexpr int kSuitLength = 13;

enum Suit : int { Diamonds, Clubs, Hearts, Spades, NoSuit };
enum Rank : int { Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };

/// In the order of their raw values, which also breaks every tie between suits.
inline constexpr std::array kSuits{Hearts, Clubs, Diamonds, Spades};
inline constexpr std::array kSideSuits{Hearts, Clubs, Diamonds};

constexpr bool IsInPack(int rawValue) { return rawValue >= 1 && rawValue <= kPackSize; }

constexpr Suit SuitOf(int rawValue) {
    return IsInPack(rawValue) ? kSuits[(rawValue - 1) / kSuitLength] : NoSuit;
}

constexpr int RankOf(int rawValue) { return (rawValue - 1) % kSuitLength; }

/// The raw value of a card: hearts 1-13, clubs 14-26, diamonds 27-39, spades 40-52.
constexpr int CardOf(Suit suit, int rank) {
    const int run = suit == Spades ? 3 : Hearts - suit;
    return run * kSuitLength + rank + 1;
}

}  // namespace com::ravik::cardgames::calling
