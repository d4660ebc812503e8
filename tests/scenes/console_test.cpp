/*
 * Runs the app with its on-screen console switched on and checks what the log view shows and which
 * typed commands it obeys. The fixture is itself the running app, so a test logs through the
 * engine or types and taps as a user would, then reads the text back from the screen.
 */
#include <gmock/gmock.h>

#include "app/screen_console.h"
#include "scenes/lobby_visits.h"

namespace {

using com::commons::utils::ScreenConsole;
using Input = engine::InputEvent::Type;

class Console : public testing::Test, public driver::App {
protected:
    Console() : App({}, {.console = true}) {}

    ScreenConsole& View() const { return *Object("Console").GetComponent<ScreenConsole>(); }
    const std::string& Shown() const { return View().txtLog->text; }

    void Type(const std::string& command) {
        Tap("Command");
        TypeText(command);
    }
};

TEST_F(Console, MirrorsEachLineOnceAcrossSceneLoads) {
    engine::Log("one");
    LeaveLobby(*this);
    engine::LogWarning("two");
    ReturnToLobby(*this);
    engine::LogError("three");
    EXPECT_EQ(Shown(), "one\ntwo\nthree\n");
    EXPECT_EQ(GetRuntime().Root().GetComponentsInChildren<ScreenConsole>().size(), 1U);
}

TEST_F(Console, KeepsTheLast101EntriesAndFollowsTheNewest) {
    // Entry 102 is one more than the view keeps, so "1" drops out and the text begins with "2".
    for (int entry = 1; entry <= 102; ++entry) engine::Log(std::to_string(entry));
    EXPECT_THAT(Shown(), testing::StartsWith("2\n3\n"));
    EXPECT_THAT(Shown(), testing::EndsWith("\n102\n"));

    const engine::Vec2 middle = ScreenPoint(Object("Log view"));
    // Scrolls away from the end first, so that the return to 0 below can only come from the new
    // entry.
    Drag(middle, middle + engine::Vec2{0, 80});
    EXPECT_GT(View().srScrollRect->VerticalPosition(), 0);
    engine::Log("103");
    EXPECT_EQ(View().srScrollRect->VerticalPosition(), 0);
}

TEST_F(Console, TakesItsCommandsByButtonOrEnterKey) {
    Type("help");
    Tap("Run command");
    EXPECT_EQ(Shown(), "unknown command\n");

    Type("clr");
    Send(Input::Enter);
    EXPECT_EQ(Shown(), "");

    // Switched off beforehand, so that the command has to switch it on.
    View().autoScrollToEnd = false;
    Type("scrl end");
    Send(Input::Enter);
    EXPECT_TRUE(View().autoScrollToEnd);

    Type("cls");
    Send(Input::Enter);
    VisitLobbyAgain(*this);
    EXPECT_FALSE(IsShown("Console"));
}

}  // namespace
