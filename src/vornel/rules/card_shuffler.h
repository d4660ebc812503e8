#pragma once

#include "calling/rules/card.h"
#include "engine/ports/random.h"

namespace com::ravik::cardgames::vornel::utils {

/// Rearranges a list of cards in place.
class CardShuffler {
public:
    explicit CardShuffler(engine::Random& random) : random_(random) {}

    /// Shuffles a whole pack, but first sets aside for each seat one card from each quarter of it.
    void ShuffleCardsPacketed(calling::CardList& cards) const;
    void ShuffleCardsFY(calling::CardList& allcards, int count) const;
    /// Cuts anywhere but at the first or the last card.
    void Cut(calling::CardList& cards) const;
    static void Cut(calling::CardList& cards, int index);
    static void SwapCards(calling::CardList& cards, int i, int j);

private:
    void MoveEveryCardAndCut(calling::CardList& cards) const;

    engine::Random& random_;
};

}  // namespace com::ravik::cardgames::vornel::utils
