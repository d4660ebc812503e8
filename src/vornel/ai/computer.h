#pragma once

#include <vector>

#include "calling/rules/game_data.h"

namespace com::ravik::cardgames::vornel::ai {

/// Vornel's computer player. It has no levels and draws no random numbers.
///
/// A choice of card is left in the record's `cvalue` and marked as played; what comes back is its
/// trick value. `player` is the seat's hand, and `sp` the number of cards already in the trick.
class Computer {
public:
    Computer() = delete;

    /// The tricks that a hand should take, from 2 to 8.
    static int Bid(const calling::CardList& cards);

    static int PlayCard(calling::GameData& gameData, int sp, int seat);
    static int GetComputerPlayerCardWithPlaySerial(calling::GameData& gameData, int sp,
                                                   const std::vector<int>& player);
    static int PlayAsFirstParticipant(calling::GameData& gameData, const std::vector<int>& player);
    static int PlayAsSecondAndThirdParticipant(calling::GameData& gameData, int serial,
                                               const std::vector<int>& player);

    // Nothing in the app uses these yet.
    static constexpr bool isPrintLog = false;
    static int GetLeastCardsInSuits(const std::vector<int>& cardCounts);
    static int GetMostCardsInSuits(const std::vector<int>& cardCounts);
    static int numberOfTopSuit(const calling::GameData& gameData, const std::vector<int>& player);
    static int playCardOfValue(calling::GameData& gameData, int value,
                               const std::vector<int>& player);
    static void PlayFirstSpadeFromHand(calling::GameData& gameData, const std::vector<int>& player);
};

}  // namespace com::ravik::cardgames::vornel::ai
