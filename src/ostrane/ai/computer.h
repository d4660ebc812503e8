#pragma once

#include <vector>

#include "calling/rules/game_data.h"

namespace com::ravik::cardgames::ostrane::ai {

/// Ostrane's computer player. It has no levels and draws no random numbers.
///
/// A choice of card is left in the record's `cvalue` and marked as played; what comes back is its
/// trick value, or -1 from a step that names no card. `player` is the seat's hand, and a serial
/// the number of cards already in the trick.
class Computer {
public:
    Computer() = delete;

    /// A debugging aid that the app never turns on: each choice explains itself in the log.
    static inline bool isPrintLog = false;

    /// The tricks that a hand should take, from 1 to 8.
    static int Bid(const calling::CardList& cards);
    static int takeCallFromPc(const std::vector<int>& player_cards);

    static int PlayCard(calling::GameData& gameData, int participantSerial, int seat);
    static int GetPlayerCardWithPlaySerial(calling::GameData& gameData, int playedSerial,
                                           const std::vector<int>& player);
    static int ComputeForFirstSerial(calling::GameData& gameData, const std::vector<int>& player);
    static int ComputeForSecondAndThirdSerial(calling::GameData& gameData, int playedSerial,
                                              const std::vector<int>& player);
    static int ComputeForFourthSerial(calling::GameData& gameData, const std::vector<int>& player);

    // Single steps of a choice, which nothing in the app asks for on their own.
    static int playTopCard_2nd_and_3rd_time(calling::GameData& gameData, int sp,
                                            const std::vector<int>& player);
    static int numberOfTopSuit(const calling::GameData& gameData, const std::vector<int>& player);
    static int GetSuitWithLeastCards(const std::vector<int>& cardCounts);
    static int playCardOfValue(calling::GameData& gameData, int value,
                               const std::vector<int>& player);
    /// 0 when there is no spade.
    static int PlayFirstSpadeFromHand(calling::GameData& gameData, const std::vector<int>& player,
                                      calling::GameData::PlayedCards& playedCard);
};

}  // namespace com::ravik::cardgames::ostrane::ai
