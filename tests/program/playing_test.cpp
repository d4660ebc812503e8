#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

#include "driver/table.h"
#include "program/windowed_app.h"

namespace program {
namespace {

using testing::HasSubstr;

/// Vornel's first round has no calls, so a card can be played soonest there.
struct RealGame : testing::Test {
    void SitDownAndTap(std::string_view control) {
        app.Start();
        app.Tap("Vornel");
        app.Tap(control);
        app.Settle();
    }

    void PlayACard() {
        const driver::Table table{app.Twin()};
        // Only the dimmed cards show that the window, too, has come to the user's turn.
        ASSERT_LT(table.PlayableCards().size(), Hand().size()) << "choose another seed";
        app.TapAt(table.CardPoint(table.PlayableCards().at(0)));
        app.Settle();
    }

    std::vector<int> Hand() { return driver::Table{app.Twin()}.Hand(0); }

    WindowedApp app{{640, 360}};
};

TEST_F(RealGame, IsResumedWithTheSameHandAfterASigterm) {
    SitDownAndTap("New Game");
    PlayACard();
    const std::vector<int> hand = Hand();
    ASSERT_EQ(hand.size(), 12U);
    EXPECT_EQ(app.Stop(SIGTERM), 0);
    EXPECT_THAT(app.Process().Errors(), testing::Not(HasSubstr("error")));

    ++app.seed;
    SitDownAndTap("Resume");
    EXPECT_EQ(Hand(), hand);
}

TEST_F(RealGame, KeepsAResumedGameThroughAKillAndSavesOnAHangUp) {
    SitDownAndTap("New Game");
    PlayACard();
    const std::vector<int> hand = Hand();
    EXPECT_EQ(app.Stop(SIGTERM), 0);
    for (int kill = 0; kill < 2; ++kill) {
        SitDownAndTap("Resume");
        EXPECT_EQ(Hand(), hand);
        EXPECT_EQ(app.Stop(SIGKILL), -SIGKILL);
    }

    ++app.seed;
    SitDownAndTap("New Game");
    const std::vector<int> fresh = Hand();
    ASSERT_EQ(fresh.size(), 13U);
    EXPECT_EQ(app.Stop(SIGHUP), 0);
    SitDownAndTap("Resume");
    EXPECT_EQ(Hand(), fresh);
}

TEST_F(RealGame, PlaysOnThroughAHangUpThatItWasStartedToIgnore) {
    // As nohup starts it.
    app.command = {"/bin/sh", "-c", R"(trap '' HUP; exec "$0" "$@")", ProgramPath()};
    SitDownAndTap("New Game");
    app.Process().Signal(SIGHUP);
    PlayACard();
    EXPECT_EQ(app.Stop(SIGTERM), 0);
}

TEST_F(RealGame, PlaysOnAndSaysOnceWhyItCannotSave) {
    // Permissions would not stop root, but nobody can make a folder inside a file.
    std::ofstream{app.scratch / "file"} << "in the way";
    app.dataFolder = app.scratch / "file/data";

    SitDownAndTap("New Game");
    PlayACard();
    EXPECT_EQ(Hand().size(), 12U);
    EXPECT_EQ(app.Stop(SIGTERM), 0);
    // At the start, and not again at each save.
    const std::string errors = app.Process().Errors();
    EXPECT_THAT(errors,
                testing::StartsWith("warning: nothing will be saved in the data folder " +
                                    app.dataFolder + ": cannot make it: Not a directory\n"));
    EXPECT_EQ(errors.find("Not a directory"), errors.rfind("Not a directory")) << errors;
    EXPECT_THAT(errors, testing::Not(testing::ContainsRegex("not saved|Could not save"))) << errors;
}

}  // namespace
}  // namespace program
