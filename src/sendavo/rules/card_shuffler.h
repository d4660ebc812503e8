#pragma once

#include "engine/ports/random.h"
#include "sendavo/rules/abstract_game_data.h"

namespace com::ravik::cardgames::sendavo::utils {

/// Shuffles as a dealer would: it moves a few blocks of the last round's order about and cuts,
/// ever more lazily as the evening goes on. All lists hold the whole pack, or nothing.
class CardShuffler {
public:
    static constexpr int BOTTOM_TO_UP_SHUFFLE = 0;

    explicit CardShuffler(engine::Random& random) : random_(random) {}

    /// Leaves the cards in an order that gives an acceptable deal.
    void ShuffleCardsArray(const AbstractGameData& gameValue, Cards& allCards);
    /// Every hand holds a point, none holds all the jacks, and one side rarely does.
    bool checkShuffleValidity(const Cards& allCards);
    void ShuffleAfterInvalid(Cards& allCards);

    // Not used by the game yet.
    void ShuffleFirstTime(Cards& allCards);
    void shuffleCardsArrayAfterInvalidDistribution(Cards& allCards);
    static void sortList(Cards& allCards) { SortHand(allCards); }

    /// Deals made at this table.
    int roundNumber = 0;

private:
    void ShuffleByChance(Cards& cards, int level);
    void Shuffle1(Cards& cards, int level);
    void Shuffle2(Cards& cards, int level);
    void Shuffle3(Cards& cards, int level);
    bool RecutUntilAcceptable(Cards& cards);
    bool ChoosesBlockMove();
    int Draw(int bound) { return random_.Range(0, bound); }

    engine::Random& random_;
};

}  // namespace com::ravik::cardgames::sendavo::utils
