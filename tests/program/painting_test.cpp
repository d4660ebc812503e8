#include <gtest/gtest.h>
#include <glm/common.hpp>

#include "driver/table.h"
#include "driver/user.h"
#include "program/painted_app.h"
#include "program/windowed_app.h"
#include "screens/calling_screen.h"

namespace program {
namespace {

using engine::Vec2;
using platform::Image;

/// The pixels of an object's rectangle on the window, rounded as a clip is.
platform::PixelBox PixelsOf(const driver::App& app, const engine::GameObject& object) {
    const engine::Affine toScreen =
        app.GetRuntime().MainCamera().WorldToScreen() * object.LocalToWorld();
    const Vec2 corner = toScreen(object.LocalRect().min);
    const Vec2 opposite = toScreen(object.LocalRect().max);
    return platform::ClipBox({glm::min(corner, opposite), glm::max(corner, opposite)});
}

long DifferingPixels(const Image& one, const Image& other, const platform::PixelBox& box) {
    long differing = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) differing += one.At(x, y) != other.At(x, y);
    }
    return differing;
}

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

// A long table opens on its newest row, with the older ones scrolled up out of its list, and is
// dragged a little, with rows cut at both ends, and then to its first row, with the newer ones
// below. None may show beyond the list: over the heads of the columns, or over the totals.
TEST(ScrollingTheScoreTable, ShowsItsRowsWithinTheListAlone) {
    desktop::Screen screen{AssetsPath(), {1280, 720}};
    PaintedApp app{screen};
    app.StartGame(driver::Game::Vornel);
    auto& table = *engine::Handle<com::ravik::cardgames::screens::CallingScreen>{
        app.GetRuntime().FindObjectOfType<com::ravik::cardgames::screens::CallingScreen>()};
    table.SetScores(driver::Table{app}.Record(), std::vector<float>(4 * 24, 1));
    const auto& view = *table.scoreView;
    const engine::GameObject& list = view.scrollRect->Object();
    const auto dragged = [&](int drags, float by) {
        for (int drag = 0; drag < drags; ++drag) {
            app.Drag(app.ScreenPoint(list), app.ScreenPoint(list) + Vec2{0, by});
        }
        app.WaitForControl("Close score");
        return app.Capture();
    };
    app.Tap("Score");
    const Image newest = dragged(0, 0);
    const Image between = dragged(1, 50);
    const Image first = dragged(5, 300);

    const platform::PixelBox rows = PixelsOf(app, list);
    const platform::PixelBox pane = PixelsOf(app, view.Object());
    // Across the list's width, beside the scroll bar.
    const platform::PixelBox above{rows.left, pane.top, rows.right, rows.top};
    const platform::PixelBox below{rows.left, rows.bottom, rows.right, pane.bottom};
    ASSERT_GT(above.Area(), 10'000);
    ASSERT_GT(below.Area(), 10'000);
    for (const auto& [when, scrolled] :
         {std::pair{"a little", &between}, {"to the first", &first}}) {
        EXPECT_GT(DifferingPixels(newest, *scrolled, rows), 1000) << "the rows scroll " << when;
        for (const auto& [where, pixels] : {std::pair{"above", above}, {"below", below}}) {
            EXPECT_EQ(DifferingPixels(newest, *scrolled, pixels), 0)
                << "scrolled " << when << ", " << where << " the list, in " << pixels.left << ", "
                << pixels.top << " to " << pixels.right << ", " << pixels.bottom;
        }
    }
}

}  // namespace
}  // namespace program
