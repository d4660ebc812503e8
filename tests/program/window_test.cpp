#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "engine/widgets/pointer_router.h"
#include "platform/ports/disk_files.h"
#include "program/windowed_app.h"

namespace program {
namespace {

using desktop::Eventually;
using testing::Not;

/// Where a window is on the screen, in pixels.
struct Placing {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Placing&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Placing& placing) {
    return out << placing.width << " x " << placing.height << " at " << placing.x << ", "
               << placing.y;
}

/// Nothing while there is no such window.
std::optional<Placing> PlacingOfTheApp(const desktop::VirtualDisplay& display) {
    desktop::Process xdotool{{"xdotool", "search", "--onlyvisible", "--name", "^Card Table$",
                              "getwindowgeometry", "--shell"},
                             display.Environment()};
    if (xdotool.Wait() != 0) return std::nullopt;
    const std::string geometry = xdotool.Output();
    std::smatch match;
    if (!std::regex_search(geometry, match,
                           std::regex{R"(X=(-?\d+)\s+Y=(-?\d+)\s+WIDTH=(\d+)\s+HEIGHT=(\d+))"})) {
        return std::nullopt;
    }
    return Placing{std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]),
                   std::stoi(match[4])};
}

/// Whether the part of the window that is on the screen is painted to its corners, and the screen
/// black just beyond them.
bool IsPaintedToItsEdges(const platform::Image& shown, const Placing& placing) {
    const int left = std::max(placing.x, 0);
    const int top = std::max(placing.y, 0);
    const int right = std::min(placing.x + placing.width, shown.width) - 1;
    const int bottom = std::min(placing.y + placing.height, shown.height) - 1;
    const auto isOnScreen = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < shown.width && y < shown.height;
    };
    const auto isBlack = [&](int x, int y) { return shown.At(x, y).g == 0; };
    for (const auto& [x, y] :
         {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
        if (isBlack(x, y)) return false;
    }
    for (const auto& [x, y] : {std::pair{left - 1, top - 1}, {right + 1, bottom + 1}}) {
        if (isOnScreen(x, y) && !isBlack(x, y)) return false;
    }
    return true;
}

// With no window manager the window has no frame, and the whole screen is for windows.
TEST(RealWindowOnAScreen, OpensAtTheUsualSizeWhereItFitsElseAtTheLargestOfItsShapeThatDoes) {
    struct Case {
        platform::WindowSize screen;
        std::vector<std::string> options;
        Placing placing;
    };
    const Case cases[] = {
        {{1920, 1080}, {}, {320, 180, 1280, 720}},
        {{1024, 600}, {}, {0, 12, 1024, 576}},
        {{800, 1000}, {}, {0, 275, 800, 450}},
        // A size that is given is taken as it is.
        {{1024, 600}, {"--size", "1280x720"}, {-128, -60, 1280, 720}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.screen.width << " x " << test.screen.height << " "
                                        << testing::PrintToString(test.options));
        const desktop::TemporaryFolder scratch;
        const desktop::VirtualDisplay display{test.screen};
        std::vector<std::string> command{ProgramPath(), "--data-dir", scratch / "data"};
        command.insert(command.end(), test.options.begin(), test.options.end());
        desktop::Process app{command, display.Environment()};
        std::optional<Placing> placing;
        EXPECT_TRUE(Eventually([&] {
            placing = PlacingOfTheApp(display);
            return placing == test.placing || app.HasEnded();
        })) << (placing ? testing::PrintToString(*placing) : "no window");
        EXPECT_EQ(placing, test.placing);
        EXPECT_TRUE(
            Eventually([&] { return IsPaintedToItsEdges(display.Capture(), test.placing); }));
        app.Signal(SIGTERM);
        EXPECT_EQ(app.Wait(), 0);
        EXPECT_THAT(app.Errors(), Not(testing::ContainsRegex("error|warning")));
    }
}

struct RealWindow : testing::Test {
    void ExpectCleanExit() {
        EXPECT_EQ(app.Process().Wait(), 0);
        EXPECT_THAT(app.Process().Errors(), Not(testing::ContainsRegex("error|warning")));
    }

    /// Has the next start write its sound to a file, at the pace of a sound card.
    void RecordSound() {
        app.environment = {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + soundFile};
    }

    std::string Sound() const {
        return std::filesystem::exists(soundFile) ? platform::ReadFile(soundFile) : "";
    }

    WindowedApp app{{640, 360}};
    std::string soundFile = app.scratch / "sound";
};

TEST_F(RealWindow, ShowsTheLobbyAndClosesCleanlyOnASignalOrTheBackKey) {
    for (const int signal : {SIGTERM, SIGINT}) {
        app.Start();
        app.Process().Signal(signal);
        ExpectCleanExit();
    }
    app.Start();
    app.display.Xdotool({"key", "Escape"});
    ExpectCleanExit();
}

// At this size the lobby's backdrop is resampled in bands on several threads, all within the first
// frame, which is painted while the window opens.
TEST(RealWindowOfTheUsualSize, ShowsTheLobbyFromItsFirstFrame) {
    WindowedApp app;
    app.Start();
    EXPECT_EQ(app.Stop(SIGTERM), 0);
    EXPECT_THAT(app.Process().Errors(), Not(testing::ContainsRegex("error|warning")));
}

// Nothing else moves there, so only the resize itself can bring the window up to date.
TEST_F(RealWindow, RepaintsTheLobbyAndAStartScreenAtOnceAfterAResize) {
    const auto resizeTo = [&](int width, int height) {
        app.display.Xdotool({"search", "--name", "^Card Table$", "windowsize",
                             std::to_string(width), std::to_string(height)});
        // The twin is painted on black at the old size, as a smaller window stands on the display.
        app.Twin().GetRuntime().Resize({width, height});
        app.Twin().GetRuntime().background = {0, 0, 0, 1};
        app.Settle();
    };
    // In software, and through SDL's renderer.
    for (const bool isAccelerated : {false, true}) {
        SCOPED_TRACE(isAccelerated ? "accelerated" : "in software");
        if (isAccelerated) app.command.emplace_back("--accelerated");
        app.Start();
        for (const std::string_view place : {"lobby", "Ostrane"}) {
            SCOPED_TRACE(place);
            if (place != "lobby") app.Tap(place);
            app.Settle();
            resizeTo(480, 270);
            resizeTo(640, 280);
            resizeTo(640, 360);
        }
    }
}

/// The places where the picture has changed.
std::vector<engine::Vec2> Changes(const platform::Image& before, const platform::Image& after) {
    constexpr int kNoise = 24;
    std::vector<engine::Vec2> changes;
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            const platform::Pixel one = before.At(x, y);
            const platform::Pixel other = after.At(x, y);
            if (std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) >
                kNoise) {
                changes.emplace_back(x, y);
            }
        }
    }
    return changes;
}

TEST_F(RealWindow, SharingFillsTheClipboardAndSaysSoForAMomentWithoutCoveringAButton) {
    app.Start();
    const platform::Image lobby = app.Settle();
    const std::vector<engine::Rect> buttons =
        app.Twin().GetRuntime().GetPointerRouter().ControlBounds();
    ASSERT_GE(buttons.size(), 6U) << "three tiles and three round buttons";
    app.Tap("Share");

    const auto coversAButton = [&](const std::vector<engine::Vec2>& changes) {
        return std::ranges::any_of(buttons, [&](const engine::Rect& button) {
            return std::ranges::any_of(changes,
                                       [&](engine::Vec2 at) { return button.Contains(at); });
        });
    };
    // A notice of one line is at least a thousand pixels, even in this small window. The Share
    // button may still be lit in its first frames, but a notice that covers a button does so
    // for as long as it shows.
    EXPECT_TRUE(Eventually([&] {
        const std::vector<engine::Vec2> changes = Changes(lobby, app.display.Capture());
        return changes.size() > 1000 && !coversAButton(changes);
    }));
    desktop::Process paste{{"xclip", "-out", "-selection", "clipboard"}, app.display.Environment()};
    EXPECT_EQ(paste.Wait(), 0);
    EXPECT_EQ(paste.Output(), app.Twin().config.shareText);
    EXPECT_TRUE(LookAlike(app.Settle(), lobby));
}

TEST_F(RealWindow, CutsAShareTextThatTheClipboardCouldNotHold) {
    // More than X takes in one request, even with big requests.
    std::string text;
    while (text.size() < (std::size_t{17} << 20)) text += "\u00e9t\u00e9 ";
    const std::string config = app.scratch / "config.json";
    std::ofstream{config} << nlohmann::json{{"shareText", text}}.dump();
    app.command = {ProgramPath(), "--config", config};
    app.Start();
    const platform::Image lobby = app.Settle();
    app.Tap("Share");
    EXPECT_TRUE(Eventually([&] { return Changes(lobby, app.display.Capture()).size() > 1000; }))
        << "the notice";

    desktop::Process paste{{"xclip", "-out", "-selection", "clipboard"}, app.display.Environment()};
    EXPECT_EQ(paste.Wait(), 0);
    const std::string shared = paste.Output();
    EXPECT_GT(shared.size(), 1000U);
    EXPECT_LE(shared.size(), std::size_t{64} << 10);
    EXPECT_EQ(text.substr(0, shared.size()), shared);
    EXPECT_NE(static_cast<unsigned char>(shared.back()), 0xC3) << "cut inside a letter";
    EXPECT_EQ(app.Stop(SIGTERM), 0);
    EXPECT_THAT(app.Process().Errors(), testing::HasSubstr("warning: The text to share is cut"));
}

// The opener of pages stands in for one that opens a browser, one that finds none, and one that is
// killed. Each writes down its process, and ends when it is let go; its process is gone once the
// app has reaped it.
TEST_F(RealWindow, SaysSoWhenTheOpenerOfPagesFailsAndNothingWhenItOpensThePage) {
    struct Case {
        std::string_view ending;
        bool isTold;
    };
    const Case cases[] = {{"exit 0", false}, {"exit 3", true}, {"kill -9 $$", true}};
    const std::string folder = app.scratch / "bin";
    std::filesystem::create_directories(folder);
    const std::string opener = folder + "/xdg-open";
    app.environment = {"PATH=" + folder + ':' + std::getenv("PATH")};
    app.overrides = R"({"storeUrl": "https://example.org/cardtable"})";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.ending);
        std::filesystem::remove(opener + ".pid");
        std::filesystem::remove(opener + ".go");
        std::ofstream{opener} << "#!/bin/sh\necho $$ >\"$0.part\" && mv \"$0.part\" \"$0.pid\"\n"
                              << "until [ -e \"$0.go\" ]; do sleep 0.05; done\n"
                              << test.ending << "\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        app.Start();
        app.Tap("Rate");
        app.Tap("Rate now");
        const platform::Image lobby = app.Settle();
        ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(opener + ".pid"); }));
        const std::string pid = platform::ReadFile(opener + ".pid");
        const std::string process = "/proc/" + pid.substr(0, pid.find('\n'));
        ASSERT_TRUE(std::filesystem::exists(process));

        std::ofstream{opener + ".go"}.close();
        EXPECT_TRUE(Eventually([&] { return !std::filesystem::exists(process); })) << "reaped";
        if (test.isTold) {
            EXPECT_TRUE(Eventually([&] {
                return Changes(lobby, app.display.Capture()).size() > 1000;
            })) << "the notice";
        }
        EXPECT_TRUE(LookAlike(app.Settle(), lobby));
        EXPECT_EQ(app.Stop(SIGTERM), 0);
        EXPECT_EQ(app.Process().Errors().find("Cannot open") != std::string::npos, test.isTold)
            << app.Process().Errors();
    }
}

TEST_F(RealWindow, PlaysTheThemeAndIsSilentWithTheSwitchesOff) {
    constexpr std::size_t kBytesPerSecond = 44'100;
    const std::string theme = platform::ReadFile(AssetsPath() + "/sounds/theme.wav");
    const std::string passage = theme.substr(kBytesPerSecond / 2, kBytesPerSecond / 2);
    ASSERT_NE(passage.find_first_not_of('\0'), std::string::npos);

    RecordSound();
    app.Start();
    EXPECT_TRUE(Eventually([&] { return Sound().find(passage) != std::string::npos; }));
    for (const char* control : {"Settings", "Effects switch", "Music switch"}) app.Tap(control);
    app.Settle();
    // The switches are on disk already.
    app.Stop(SIGKILL);

    std::filesystem::remove(soundFile);
    app.Start();
    app.Tap("Settings");
    app.Settle();
    const std::size_t length = Sound().size();
    EXPECT_TRUE(Eventually([&] { return Sound().size() > length + kBytesPerSecond / 2; }));
    EXPECT_EQ(Sound().find_first_not_of('\0'), std::string::npos);
}

}  // namespace
}  // namespace program
