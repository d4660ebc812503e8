#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "desktop/virtual_display.h"
#include "platform/folder_lock.h"
#include "program/windowed_app.h"

namespace program {
namespace {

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

/// Whether the window is painted, and nothing of it is cut at its sides, which show only the
/// background.
bool IsWhole(const platform::Image& shown, const Placing& placing) {
    if (placing.x < 0 || placing.y < 0 || placing.x + placing.width > shown.width ||
        placing.y + placing.height > shown.height) {
        return false;
    }
    const platform::Pixel background = shown.At(placing.x + 1, placing.y + 1);
    if (background.g == 0) return false;
    for (int y = placing.y; y < placing.y + placing.height; ++y) {
        for (int side = 4; side < 16; ++side) {
            for (const int x : {placing.x + side, placing.x + placing.width - 1 - side}) {
                const platform::Pixel pixel = shown.At(x, y);
                if (pixel.r != background.r || pixel.g != background.g || pixel.b != background.b)
                    return false;
            }
        }
    }
    return true;
}

/// The middle of the OK button, found by its colour.
engine::Vec2 OkButton(const platform::Image& shown, const Placing& placing) {
    engine::Vec2 sum{0, 0};
    int count = 0;
    for (int y = placing.y; y < placing.y + placing.height; ++y) {
        for (int x = placing.x; x < placing.x + placing.width; ++x) {
            const platform::Pixel pixel = shown.At(x, y);
            if (std::abs(pixel.r - 0xf0) + std::abs(pixel.g - 0xbd) + std::abs(pixel.b - 0x55) <
                12) {
                sum += engine::Vec2{float(x), float(y)};
                ++count;
            }
        }
    }
    if (count == 0) throw std::runtime_error("no OK button");
    return sum / float(count);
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
    // The key goes down before the message appears under the pointer, and repeats there: it is
    // held for a second at least, and until the message is shown.
    display.Xdotool({"mousemove", "640", "360"});
    const std::string held = scratch / "held";
    const std::string shown = scratch / "shown";
    desktop::Process holder{{"xdotool",
                             "keydown",
                             "Return",
                             "exec",
                             "--sync",
                             "--terminator",
                             ";",
                             "touch",
                             held,
                             ";",
                             "exec",
                             "--sync",
                             "--terminator",
                             ";",
                             "sh",
                             "-c",
                             "sleep 1; until [ -e \"$0\" ]; do sleep 0.05; done",
                             shown,
                             ";",
                             "keyup",
                             "Return"},
                            display.Environment()};
    ASSERT_TRUE(desktop::Eventually([&] { return std::filesystem::exists(held); }));

    desktop::Process second{{ProgramPath(), "--data-dir", folder}, display.Environment()};
    std::string window = display.Xdotool({"search", "--sync", "--name", "^Card Table$"});
    window.resize(window.find('\n'));
    const Placing placing = PlacingOf(display, window);
    EXPECT_TRUE(desktop::Eventually([&] { return IsWhole(display.Capture(), placing); }))
        << placing.x << ", " << placing.y << ", " << placing.width << " x " << placing.height;
    std::ofstream{shown}.close();
    EXPECT_EQ(holder.Wait(), 0);

    // Pressed off OK and let go on it, then pressed on it and let go off it.
    const std::string corner[] = {std::to_string(placing.x + 4), std::to_string(placing.y + 4)};
    const engine::Vec2 button = OkButton(display.Capture(), placing);
    const std::string ok[] = {std::to_string(int(button.x)), std::to_string(int(button.y))};
    display.Xdotool({"mousemove", corner[0], corner[1], "mousedown", "1",   "mousemove", ok[0],
                     ok[1],       "mouseup", "1",       "mousedown", "1",   "mousemove", corner[0],
                     corner[1],   "mouseup", "1",       "mousemove", ok[0], ok[1]});
    // OK lights up under the pointer once the window has handled all that came before.
    EXPECT_TRUE(desktop::Eventually([&] {
        const platform::Image image = display.Capture();
        const int y = int(button.y);
        for (int x = placing.x; x < placing.x + placing.width; ++x) {
            const platform::Pixel pixel = image.At(x, y);
            if (std::abs(pixel.r - 0xf3) + std::abs(pixel.g - 0xca) + std::abs(pixel.b - 0x77) <
                12) {
                return true;
            }
        }
        return second.HasEnded();
    }));
    EXPECT_FALSE(second.HasEnded()) << second.State();
    display.Xdotool({"mousemove", corner[0], corner[1]});

    // Its size is its own, but where the system changes it all the same, the text wraps anew.
    display.Xdotool({"windowsize", window, "320", "480"});
    EXPECT_TRUE(desktop::Eventually([&] {
        const Placing narrow = PlacingOf(display, window);
        return narrow.width == 320 && IsWhole(display.Capture(), narrow);
    }));
    display.Click(OkButton(display.Capture(), PlacingOf(display, window)));
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_EQ(second.Errors(), "cardtable: Card Table is already open with the data folder $'" +
                                   scratch.Path() + "/\\033[31m" + std::string(250, 'n') + "'.\n");
}

}  // namespace
}  // namespace program
