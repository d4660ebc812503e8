#include <gtest/gtest.h>

#include "driver/user.h"
#include "program/painted_app.h"
#include "program/windowed_app.h"

namespace program {
namespace {

/// The window paints only where a frame differs from the last, and must show just what painting
/// the whole frame would: cards that fly, turn and cover each other, texts that pop, fades.
TEST(PaintingOnlyTheChanges, ShowsWhatPaintingAllWouldShow) {
    constexpr platform::WindowSize kSize{480, 270};
    desktop::Screen whole{AssetsPath(), kSize};
    desktop::Screen changes{AssetsPath(), kSize};
    PaintedApp app{whole};
    int frames = 0;
    int wrongFrames = 0;
    app.afterFrame = [&] {
        engine::DrawList list;
        app.GetRuntime().Draw(list);
        ++frames;
        if (whole.Capture(list).pixels != changes.CaptureChanges(list).pixels) ++wrongFrames;
    };
    for (const driver::Game game : {driver::Game::Sendavo, driver::Game::Vornel}) {
        app.StartGame(game);
        driver::User user{app, 3};
        // Through the deal, the first bids or calls, and a few tricks.
        const int end = frames + 1500;
        user.PlayUntil([&] { return frames >= end; });
        app.LeaveTable();
    }
    EXPECT_GT(frames, 1000);
    EXPECT_EQ(wrongFrames, 0) << "of " << frames;
}

}  // namespace
}  // namespace program
