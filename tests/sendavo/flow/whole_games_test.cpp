#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "replay/replay.h"
#include "selfplay/play_game.h"

namespace {

// The referee has no screen and no waits, so it also shows that the table adds no draw of its own.
TEST(SendavoWholeGames, PlayedAtTheTableSatisfyTheReferee) {
    std::stringstream log;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const selfplay::Settings settings{
            .game = driver::Game::Sendavo, .seed = seed, .interrupts = seed > 4};
        log << selfplay::PlayGame(settings).log << '\n';
    }
    const replay::Report report = replay::ReplayLog(log);
    EXPECT_EQ(report.games, 6);
    EXPECT_THAT(report.differences, testing::IsEmpty());
}

}  // namespace
