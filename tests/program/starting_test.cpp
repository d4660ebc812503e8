/*
 * Runs the built program as a child process and checks how it ends: its exit code, and what it
 * writes to its output or errors. Most cases run without a display, so they finish by themselves;
 * the last installs the program, starts it on a display, and then breaks the installation.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "platform/ports/disk_files.h"
#include "program/windowed_app.h"

namespace program {
namespace {

using desktop::Process;
using testing::HasSubstr;
using Strings = std::vector<std::string>;

// Bare names, with no "=value": the tests count on the program finding none of these variables
// set.
const Strings kNoDisplay{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};

// The reason is spliced into a regular expression, so its special characters count. The whole of
// the errors must match, so a further line of output fails the test.
void ExpectRefusal(Process&& process, int exitCode, const std::string& reason) {
    EXPECT_EQ(process.Wait(), exitCode) << reason;
    EXPECT_THAT(process.Errors(), testing::MatchesRegex("cardtable: [^\n]*" + reason + "[^\n]*\n"));
}

TEST(Starting, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, answer] :
         {std::pair{"--help", "--data-dir DIR"}, {"--version", "Card Table 1."}}) {
        Process process{{ProgramPath(), option}, kNoDisplay};
        EXPECT_EQ(process.Wait(), 0);
        EXPECT_THAT(process.Output(), HasSubstr(answer));
    }
}

TEST(Starting, WhatCannotRunSaysWhyInOneLine) {
    // A file that can be read, so that the refusal comes from parsing it and not from opening it.
    const std::string notJson = AssetsPath() + "/contents.txt";
    ExpectRefusal(Process{{ProgramPath(), "--fast"}, kNoDisplay}, 2, "unknown option");
    ExpectRefusal(Process{{ProgramPath(), "--config", "absent"}, kNoDisplay}, 2,
                  "cannot read absent");
    ExpectRefusal(Process{{ProgramPath(), "--config", notJson}, kNoDisplay}, 2, "not JSON");
    // The folder is that of a user who may have the app open.
    ExpectRefusal(Process{{ProgramPath(), "--data-dir", "data"}, kNoDisplay}, 1, "no display");
}

TEST(Starting, WithNoDataFolderSaysOnceThatNothingWillBeSaved) {
    Strings environment = kNoDisplay;
    environment.insert(environment.end(), {"HOME", "XDG_DATA_HOME"});
    Process process{{ProgramPath()}, environment};
    // The exit code comes from the missing display; the missing data folder alone gives just the
    // warning before it.
    EXPECT_EQ(process.Wait(), 1);
    EXPECT_THAT(
        process.Errors(),
        testing::MatchesRegex("warning: nothing will be saved, since there is no data "
                              "folder: [^\n]*HOME[^\n]*\ncardtable: [^\n]*no display[^\n]*\n"));
}

TEST(Starting, TheInstalledAppRunsAndMissesAnAsset) {
    WindowedApp app{{640, 360}};
    const std::string prefix = app.scratch / "prefix";
    ASSERT_EQ(Process({"cmake", "--install", CARDTABLE_BUILD, "--prefix", prefix}).Wait(), 0);
    EXPECT_THAT(platform::ReadFile(prefix + "/share/applications/cardtable.desktop"),
                HasSubstr("Exec=cardtable\nIcon=cardtable\n"));
    EXPECT_TRUE(
        std::filesystem::exists(prefix + "/share/icons/hicolor/scalable/apps/cardtable.svg"));

    app.command = {prefix + "/bin/cardtable"};
    app.Start();
    // This clean run shows that the installation was complete, so the refusal below is down to the
    // removed sound.
    EXPECT_EQ(app.Stop(SIGTERM), 0);

    std::filesystem::remove(prefix + "/share/cardtable/sounds/takeCard.wav");
    // Given a display, since without one the exit code would also be 1.
    ExpectRefusal(Process{app.command, app.display.Environment()}, 1, "missing asset: .*takeCard");
}

}  // namespace
}  // namespace program
