#include <sstream>

#include "calling/flow/calling_table.h"
#include "replay/replay.h"
#include "selfplay/play_game.h"

namespace calling_flow {
namespace {

using WholeGames = testing::TestWithParam<Game>;
FOR_BOTH_GAMES(WholeGames);

// The referee deals from the logged draws, so it also checks the table's draws and its exchange of
// hands, which the seeds' win and loss counts put at each level.
TEST_P(WholeGames, PlayedAtTheTableSatisfyTheReferee) {
    std::stringstream log;
    for (const std::uint64_t seed : {1, 6, 13}) {
        log << selfplay::PlayGame({.game = GetParam(), .seed = seed}).log << '\n';
    }
    // With the second seed a trick gets its last card in the very frame in which the table is left.
    for (const int seed : {2, GetParam() == Game::Vornel ? 635 : 760}) {
        const selfplay::Settings settings{
            .game = GetParam(), .seed = static_cast<std::uint64_t>(seed), .interrupts = true};
        log << selfplay::PlayGame(settings).log << '\n';
    }
    const replay::Report report = replay::ReplayLog(log);
    EXPECT_EQ(report.games, 5);
    EXPECT_THAT(report.differences, IsEmpty());
}

}  // namespace
}  // namespace calling_flow
