/*
 * Gives the table tests of both 13-card games one fixture, which starts a fresh app, finds the
 * running table's controller and record, and lets a simulated user play up to a chosen state.
 * Tests may change the record directly to bring about rare situations quickly. The macro at the
 * end runs a suite once for Vornel and once for Ostrane.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/game_session.h"
#include "calling/flow/calling_controller.h"
#include "driver/resume_check.h"
#include "driver/user.h"

namespace scenes {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// Game itself.
inline void PrintTo(Game game, std::ostream* out) { *out << TitleOf(game); }
}  // namespace scenes

namespace calling_flow {

using com::ravik::cardgames::calling::CallingController;
using com::ravik::cardgames::calling::GameData;
using driver::Game;
using driver::GameState;
using enum driver::GameState;
using testing::IsEmpty;

/// A fresh install, for a test that runs once for each 13-card game.
class CallingTable : public testing::TestWithParam<Game> {
protected:
    static Game ThisGame() { return GetParam(); }
    static Game OtherGame() { return IsVornel() ? Game::Ostrane : Game::Vornel; }
    static bool IsVornel() { return ThisGame() == Game::Vornel; }
    static std::string FileName() { return std::string(driver::NameOf(ThisGame())); }

    // An error in the log fails the test even if all else held. A test that provokes one has to
    // take it out of the log before it ends.
    void TearDown() override { EXPECT_THAT(app.log.errors, IsEmpty()); }

    // Works only while a table is open, as the result of the search is dereferenced at once.
    CallingController& Controller() const {
        return *app.GetRuntime().FindObjectOfType<CallingController>();
    }
    /// The table's own record, for a test to arrange.
    GameData& Record() const { return const_cast<GameData&>(*table.CallingRecord()); }
    GameSession& Session() const { return GameSession::Instance(app.GetRuntime()); }
    bool HasFile() const { return app.outside.files.Exists(FileName()); }
    // Asks for Vornel's flag in either game, because Ostrane stores its flag under the same key.
    bool IsFlagSet() const { return app.Profile().VornelHasSavedGame(); }

    /// Either game then ends with its first round.
    void StartShortGame() {
        // The game is started first, since the record to shorten belongs to the open table.
        app.StartGame(ThisGame());
        Record().gameLength = 1;
    }
    void PlayUntil(GameState state) {
        user.PlayUntil([&] { return table.State() == state; });
    }
    void PlayToScores() {
        PlayUntil(GS_RESULT_SHOWING);
        app.WaitForControl("Close score");
    }
    // Leaves and returns at once, with no frame in between.
    void LoseFocus() const {
        app.GetRuntime().SetFocus(false);
        app.GetRuntime().SetFocus(true);
    }
    double SecondsUntil(GameState state) {
        return app.SecondsUntil([&] { return table.State() == state; });
    }

    /// A wait ends in the first frame after its time.
    static constexpr double kSlack = 1.5 * driver::App::kFrame;

    // Has to come first: the table and the user are both built on it.
    driver::App app;
    driver::Table table{app};
    driver::User user{app, 1};
};

// The titles become part of the test names, so they may hold only letters, digits and underscores.
#define FOR_BOTH_GAMES(suite)                                                           \
    INSTANTIATE_TEST_SUITE_P(Both, suite, testing::Values(Game::Vornel, Game::Ostrane), \
                             [](const auto& test) { return std::string(TitleOf(test.param)); })

}  // namespace calling_flow
