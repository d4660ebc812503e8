#pragma once

#include "calling/rules/game_data.h"
#include "engine/ports/random.h"

namespace com::ravik::cardgames::ostrane {

namespace util {

class CardShuffler {
public:
    explicit CardShuffler(engine::Random& random) : random_(random) {}

    /// Shuffles in place, `count` times over.
    void ShuffleCardsArray(calling::CardList& allcards, int count) const;

private:
    engine::Random& random_;
};

}  // namespace util

/// The fewest cards of any suit that a dealt hand holds.
inline constexpr int kMinSuit = 1;

/// Deals a round from the gathered deck.
void Deal(calling::GameData& game, engine::Random& random);

}  // namespace com::ravik::cardgames::ostrane
