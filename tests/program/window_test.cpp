#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/ports/disk_files.h"
#include "program/windowed_app.h"

namespace program {
namespace {

using desktop::Eventually;
using testing::Not;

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

TEST_F(RealWindow, FitsTheLobbyToANewSize) {
    app.Start();
    app.display.Xdotool({"search", "--name", "^Card Table$", "windowsize", "480", "360"});

    // The twin is painted on black at the old size, as the smaller window stands on the display.
    app.Twin().GetRuntime().Resize({480, 360});
    app.Twin().GetRuntime().background = {0, 0, 0, 1};
    app.Tap("Settings");
    app.Settle();
}

TEST_F(RealWindow, SharingFillsTheClipboardAndSaysSoForAMoment) {
    app.Start();
    const platform::Image lobby = app.Settle();
    app.Tap("Share");

    const auto showsNotice = [&] { return app.display.Capture().At(320, 353).r > 200; };
    EXPECT_LT(lobby.At(320, 353).r, 100);
    EXPECT_TRUE(Eventually(showsNotice));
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
    app.Tap("Share");
    EXPECT_TRUE(Eventually([&] { return app.display.Capture().At(320, 353).r > 200; }));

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
