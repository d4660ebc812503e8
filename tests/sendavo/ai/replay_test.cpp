/*
 * Replays a log of games and checks both outcomes: the untouched log gives no differences, and one
 * changed number in a game gives exactly one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "replay/replay.h"

namespace replay {
namespace {

/// Between them these games hold every kind of contract and of invalid deal.
constexpr const char* kLog = "sendavo/fixtures/sendavo.jsonl";

TEST(SendavoReplay, LoggedGamesReplayWithoutADifference) {
    std::ifstream log(kLog);
    const Report report = ReplayLog(log);
    EXPECT_EQ(report.games, 2);
    EXPECT_THAT(report.differences, testing::IsEmpty());
}

TEST(SendavoReplay, ADifferenceIsReported) {
    nlohmann::json game;
    // The stream extraction stops after one JSON value, so this takes just the first game of the
    // log.
    std::ifstream(kLog) >> game;
    for (const std::string field :
         {"/winner", "/rounds/0/dealer", "/rounds/0/hands/1/0", "/rounds/0/bid", "/rounds/0/trump",
          "/rounds/0/factor", "/rounds/0/invalid", "/rounds/0/plays/0/card",
          "/rounds/0/totals/1"}) {
        nlohmann::json altered = game;
        // Unlike operator[], at() throws on a missing path, so a renamed field cannot pass
        // unnoticed.
        nlohmann::json& value = altered.at(nlohmann::json::json_pointer(field));
        value = value.get<int>() + 1;
        std::istringstream log(altered.dump());
        EXPECT_EQ(ReplayLog(log).differences.size(), 1) << field;
    }
}

}  // namespace
}  // namespace replay
