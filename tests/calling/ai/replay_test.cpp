/*
 * Replays recorded games through the current rules and expects no differences, then alters one
 * recorded digit at a time to prove that a deviation would be noticed.
 */
#include "replay/replay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace replay {
namespace {

TEST(CallingReplay, LoggedGamesReplayWithoutADifference) {
    for (const std::string game : {"vornel", "ostrane"}) {
        std::ifstream log("calling/fixtures/" + game + ".jsonl");
        const Report report = ReplayLog(log);
        EXPECT_EQ(report.games, 2);
        EXPECT_THAT(report.differences, testing::IsEmpty());
    }
}

TEST(CallingReplay, ADifferenceIsReported) {
    std::string game;
    // One line of the log is one whole game.
    std::getline(std::ifstream("calling/fixtures/ostrane.jsonl"), game);
    for (const std::string field : {"dealer", "calls", "card", "totals", "winner"}) {
        std::string altered = game;
        // For calls, the search restarts two characters on, past the first call. In a list that
        // begins 3,4 this skips the 3 and its comma and alters the 4.
        const std::size_t seatOne = field == "calls" ? 2 : 0;
        const std::size_t value = altered.find_first_of("0123456789", altered.find('"' + field));
        char& digit = altered.at(altered.find_first_of("0123456789", value + seatOne));
        // The new digit always differs from the old: a 1 becomes 2 and anything else becomes 1.
        digit = digit == '1' ? '2' : '1';
        std::istringstream log(altered);
        EXPECT_EQ(ReplayLog(log).differences.size(), 1) << field;
    }
}

}  // namespace
}  // namespace replay
