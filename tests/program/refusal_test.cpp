#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <thread>

#include "desktop/virtual_display.h"
#include "platform/folder_lock.h"
#include "program/windowed_app.h"

namespace program {
namespace {

using namespace std::chrono_literals;

/// Where a window is on the screen, in pixels.
struct Placing {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

Placing PlacingOf(const desktop::VirtualDisplay& display, const std::string& window) {
    const std::string geometry = display.Xdotool({"getwindowgeometry", window});
    std::smatch match;
    if (!std::regex_search(geometry, match,
                           std::regex{R"(Position: (-?\d+),(-?\d+)[^]*Geometry: (\d+)x(\d+))"})) {
        throw std::runtime_error("no geometry in " + geometry);
    }
    return {std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])};
}

/// The message of a second copy, on a folder held by a first, whose name has nowhere to break and
/// an ESC that would turn a terminal red.
struct Refusal : testing::Test {
    Refusal() { std::filesystem::create_directories(folder); }

    const desktop::TemporaryFolder scratch;
    const std::string folder = scratch / ("\x1b[31m" + std::string(250, 'n'));
    const desktop::VirtualDisplay display{{1280, 720}};
};

TEST_F(Refusal, FitsTheScreenAndClosesOnlyOnAPressAndReleaseThatBothBeganInIt) {
    const platform::FolderLock first{folder};
    // The key goes down before the message appears under the pointer, and repeats there.
    display.Xdotool({"mousemove", "640", "360"});
    const std::string flag = scratch / "held";
    desktop::Process holder{{"xdotool", "keydown", "Return", "exec", "--sync", "--terminator", ";",
                             "touch", flag, ";", "sleep", "2", "keyup", "Return"},
                            display.Environment()};
    ASSERT_TRUE(desktop::Eventually([&] { return std::filesystem::exists(flag); }));

    desktop::Process second{{ProgramPath(), "--data-dir", folder}, display.Environment()};
    const std::string window = display.Xdotool({"search", "--sync", "--name", "^Card Table$"});
    const Placing placing = PlacingOf(display, window.substr(0, window.find('\n')));
    EXPECT_GE(placing.x, 0);
    EXPECT_GE(placing.y, 0);
    EXPECT_LE(placing.x + placing.width, 1280);
    EXPECT_LE(placing.y + placing.height, 720);

    EXPECT_EQ(holder.Wait(), 0);
    // Pressed off OK and let go on it, then pressed on it and let go off it.
    const std::string corner[] = {std::to_string(placing.x + 4), std::to_string(placing.y + 4)};
    const std::string ok[] = {std::to_string(placing.x + placing.width / 2),
                              std::to_string(placing.y + placing.height - 43)};
    display.Xdotool({"mousemove", corner[0], corner[1], "mousedown", "1", "mousemove", ok[0], ok[1],
                     "mouseup", "1", "mousedown", "1", "mousemove", corner[0], corner[1], "mouseup",
                     "1"});
    // Time enough for any of that to close it, as a held key did in a third of a second.
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(second.HasEnded()) << second.State();

    display.Click({std::stof(ok[0]), std::stof(ok[1])});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_EQ(second.Errors(), "cardtable: Card Table is already open with the data folder $'" +
                                   scratch.Path() + "/\\033[31m" + std::string(250, 'n') + "'.\n");
}

}  // namespace
}  // namespace program
