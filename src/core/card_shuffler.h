/*
 * Shuffles by drawing a random card from those left until none remain, `count` times over; a count
 * of zero or less keeps the order.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/ports/random.h"

namespace com::ravik::cardgames::util {

/// A plain uniform shuffle, for any game's cards.
class CardShuffler {
public:
    template <class Card>
    static void ShuffleCardsArray(engine::Random& random, std::vector<Card>& allcards, int count) {
        for (int pass = 0; pass < count; ++pass) {
            std::vector<Card> left = std::exchange(allcards, {});
            while (!left.empty()) {
                // `Range` must leave out its upper bound, since `left.size()` is one past the last
                // card.
                const auto drawn = left.begin() + random.Range(0, static_cast<int>(left.size()));
                allcards.push_back(std::move(*drawn));
                left.erase(drawn);
            }
        }
    }
};

}  // namespace com::ravik::cardgames::util
