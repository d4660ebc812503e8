#pragma once

#include <initializer_list>

namespace com::ravik::cardgames::sendavo::play {

class SeatPicture;

/// A strategy's answer: a card, by its index in the seat's hand, or none.
struct Choice {
    int index = -1;

    explicit constexpr operator bool() const { return index >= 0; }
    bool operator==(const Choice&) const = default;
    /// The fallback is worked out in any case, so it must not be one that makes a draw.
    constexpr Choice Or(Choice fallback) const { return *this ? *this : fallback; }
};

inline constexpr Choice kNoCard{};
inline constexpr Choice kFirstCard{0};

/// What one rule of a long strategy says: play this card, go on to the next rule, or give up the
/// whole strategy. A rule that looks for a card and finds none goes on.
struct Ruling {
    constexpr Ruling(Choice card) : choice(card), isFinal(card) {}
    constexpr Ruling(Choice card, bool final) : choice(card), isFinal(final) {}

    Choice choice;
    bool isFinal;
};

inline constexpr Ruling kGoOn{kNoCard, false};
inline constexpr Ruling kGiveUp{kNoCard, true};

/// A rule that answers with this card, or with none when it finds none.
constexpr Ruling OrGiveUp(Choice card) { return {card, true}; }

using Rule = Ruling (*)(const SeatPicture& me);

/// Asks the rules in order, until one names a card or gives up.
inline Ruling FirstRuling(const SeatPicture& me, std::initializer_list<Rule> rules) {
    for (const Rule rule : rules) {
        if (const Ruling ruling = rule(me); ruling.isFinal) return ruling;
    }
    return kGoOn;
}

/// The answer of a strategy that consists of these rules.
inline Choice Decide(const SeatPicture& me, std::initializer_list<Rule> rules) {
    return FirstRuling(me, rules).choice;
}

}  // namespace com::ravik::cardgames::sendavo::play
