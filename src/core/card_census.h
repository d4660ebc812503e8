#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace com::ravik::cardgames::core {

/// Every card of a table lies in one hand, in the trick or in the deck's pile, and in only one.
/// A census counts the cards in those places and the places that repeat a card; a move keeps both
/// numbers, and a debug build checks that it does.
class CardCensus {
public:
    template <class CardList>
    CardCensus& Count(const CardList& cards) {
        for (const auto& card : cards) seen_.push_back(card.get());
        return *this;
    }

    std::size_t Cards() const { return seen_.size(); }
    std::size_t Repeats() const {
        std::vector<const void*> sorted = seen_;
        std::sort(sorted.begin(), sorted.end());
        return sorted.size() - static_cast<std::size_t>(std::distance(
                                   sorted.begin(), std::unique(sorted.begin(), sorted.end())));
    }
    bool operator==(const CardCensus& other) const {
        return Cards() == other.Cards() && Repeats() == other.Repeats();
    }

private:
    std::vector<const void*> seen_;
};

}  // namespace com::ravik::cardgames::core
