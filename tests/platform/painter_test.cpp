#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/screen.h"
#include "fakes/recorded_log.h"

namespace platform {
namespace {

using engine::DrawQuad;
using engine::Vec2;

const engine::Rect kScreen{{0, 0}, {320, 180}};

Corners Box(Vec2 min, Vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

DrawQuad Quad(Corners corners, const char* sprite = "", Corners uv = Box({0, 0}, {1, 1})) {
    return {engine::Sprite{sprite}, corners, uv, engine::kWhite, kScreen};
}

/// Paints on black, with the real painter: in software, or through SDL's renderer.
struct PainterTest : testing::TestWithParam<Drawing> {
    Image Paint(decltype(engine::DrawList::items) items) {
        return screen.Capture({kScreen.max, 1, {0, 0, 0, 1}, std::move(items)});
    }

    static engine::Rect InkBounds(const Image& image) {
        engine::Rect ink{kScreen.max, kScreen.min};
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.At(x, y).g < 128) continue;
                ink.min = {std::min<float>(ink.min.x, x), std::min<float>(ink.min.y, y)};
                ink.max = {std::max<float>(ink.max.x, x + 1), std::max<float>(ink.max.y, y + 1)};
            }
        }
        return ink;
    }

    desktop::Screen screen{CARDTABLE_ASSETS, {320, 180}, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Both, PainterTest,
                         testing::Values(Drawing::Software, Drawing::Accelerated),
                         [](const auto& drawing) {
                             return drawing.param == Drawing::Software ? "Software" : "Accelerated";
                         });

TEST_P(PainterTest, AClipHoldsForItsOwnItemAlone) {
    DrawQuad clipped = Quad(Box(kScreen.min, kScreen.max));
    clipped.clip = {{10, 20}, {30, 50}};
    DrawQuad hidden = clipped;
    hidden.clip = {{200, 100}, {150, 100}};
    EXPECT_EQ(InkBounds(Paint({hidden, clipped})), clipped.clip);
    EXPECT_EQ(InkBounds(Paint({clipped, Quad(Box({100, 100}, {110, 120}))})),
              (engine::Rect{{10, 20}, {110, 120}}));
}

// As the rows of a list that scrolls are cut at its edges: within the clip a line is as it is
// unclipped, and beyond it nothing is painted, at rest or stretched as a pop-up grows in.
TEST_P(PainterTest, TextIsPaintedWithinItsClipAlone) {
    const engine::Rect clip{{80, 78}, {240, 101}};
    for (const Vec2 stretch : {Vec2{1}, Vec2{0.93F, 1.07F}}) {
        engine::DrawText line{.text = "HIH 120",
                              .size = 55,
                              .stretch = stretch,
                              .anchor = {160, 90},
                              .align = 0.5F,
                              .clip = kScreen};
        const Image whole = Paint({line});
        line.clip = clip;
        const Image clipped = Paint({line});
        const Pixel black{0, 0, 0, 255};
        const engine::Rect ink = InkBounds(whole);
        ASSERT_LT(ink.min.x, clip.min.x) << "the line reaches beyond each side of the clip";
        ASSERT_LT(ink.min.y, clip.min.y);
        ASSERT_GT(ink.max.x, clip.max.x);
        ASSERT_GT(ink.max.y, clip.max.y);
        for (int y = 0; y < whole.height; ++y) {
            for (int x = 0; x < whole.width; ++x) {
                const bool isWithin =
                    x >= clip.min.x && x < clip.max.x && y >= clip.min.y && y < clip.max.y;
                ASSERT_EQ(clipped.At(x, y), isWithin ? whole.At(x, y) : black)
                    << x << ", " << y << (isWithin ? " within" : " beyond")
                    << " the clip, stretched " << stretch.x;
            }
        }
    }
}

TEST_P(PainterTest, SlicesMeetWithoutAGapOrAnOverlap) {
    const char* disc = "sprites/shapes/disc";
    DrawQuad cap = Quad(Box({10.3F, 10}, {40.5F, 70}), disc, Box({0, 0}, {0.5F, 1}));
    DrawQuad middle = Quad(Box({40.5F, 10}, {200.7F, 70}), disc, Box({0.5F, 0}, {0.5F, 1}));
    cap.color.a = middle.color.a = 0.5F;
    const Image image = Paint({cap, middle});
    for (int x = 15; x < 200; ++x) EXPECT_NEAR(image.At(x, 40).g, 128, 2) << x;
}

// Four pixels at once, and the rest one at a time, to the same values.
TEST_P(PainterTest, ASeeThroughColourIsTheSameAlongARow) {
    DrawQuad below = Quad(Box(kScreen.min, kScreen.max));
    below.color = {0.2F, 0.6F, 0.8F, 1};
    DrawQuad middle =
        Quad(Box({11, 10}, {62, 20}), "sprites/shapes/disc", Box({0.5F, 0.5F}, {0.5F, 0.5F}));
    middle.color = {1, 0.9F, 0.6F, 0.3F};
    const Image image = Paint({below, middle});
    EXPECT_NE(image.At(11, 10), image.At(10, 10));
    for (int x = 11; x < 62; ++x) EXPECT_EQ(image.At(x, 15), image.At(11, 10)) << x;
}

// The middle of a panel is one texel; its sides stretch a line of them, across or down. These lines
// cross the disc's rim a quarter of the way in, over the grain of the felt, beside a card whose
// corners are rounded and a line of text that is stretched.
TEST(PixelPainter, SeeThroughSlicesBlendAsTheRendererDoes) {
    const char* disc = "sprites/shapes/disc";
    std::vector<DrawQuad> quads{
        Quad(Box({11, 10}, {62, 61}), disc, Box({0.5F, 0.5F}, {0.5F, 0.5F})),
        Quad(Box({100, 10}, {141, 91}), disc, Box({0, 0.25F}, {0.5F, 0.25F})),
        Quad(Box({160, 10}, {263, 51}), disc, Box({0.25F, 0}, {0.25F, 0.5F})),
        Quad(Box({100, 100}, {141, 170}), disc, Box({0.25F, 0}, {0.25F, 0.5F})),
    };
    for (DrawQuad& quad : quads) quad.color = {1, 0.9F, 0.6F, 0.5F};
    quads.insert(quads.begin(), Quad(Box(kScreen.min, kScreen.max), "sprites/table/felt"));
    quads.push_back(Quad(Box({200, 60.3F}, {287.5F, 170.6F}), "sprites/cards/backs/0"));
    engine::DrawList list{kScreen.max, 1, {0, 0, 0, 1}, {quads.begin(), quads.end()}};
    // A line of text that a pop-up stretches as it grows in.
    list.items.push_back(engine::DrawText{.text = "Call 7",
                                          .size = 30,
                                          .stretch = {0.93F, 0.93F},
                                          .anchor = {60, 140},
                                          .align = 0.5F,
                                          .color = {1, 1, 1, 0.5F},
                                          .clip = kScreen});
    const auto paint = [&](Drawing drawing) {
        return desktop::Screen{CARDTABLE_ASSETS, {320, 180}, drawing}.Capture(list);
    };
    const Image software = paint(Drawing::Software);
    const Image renderer = paint(Drawing::Accelerated);
    for (int y = 0; y < software.height; ++y) {
        for (int x = 0; x < software.width; ++x) {
            const Pixel mine = software.At(x, y);
            const Pixel theirs = renderer.At(x, y);
            ASSERT_NEAR(mine.r, theirs.r, 2) << x << ", " << y;
            ASSERT_NEAR(mine.g, theirs.g, 2) << x << ", " << y;
            ASSERT_NEAR(mine.b, theirs.b, 2) << x << ", " << y;
        }
    }
}

// Small enough to be painted in one piece, under a card whose rounded corners lie outside.
TEST_P(PainterTest, AnItemShowsWhereverTheOpaqueItemAboveLeavesIt) {
    DrawQuad below = Quad(Box({2, 2}, {62, 62}));
    below.color = {0, 1, 0, 1};
    struct Case {
        Corners cover;
        Vec2 shown;
    };
    const Case cases[] = {
        {Box({8, -40}, {120, 100}), {4, 30}},  {Box({-60, -40}, {56, 100}), {60, 30}},
        {Box({-40, 8}, {100, 120}), {30, 4}},  {Box({-40, -60}, {100, 56}), {30, 60}},
        {Box({-40, 20}, {100, 40}), {30, 50}}, {Box({20, -40}, {40, 100}), {50, 30}},
        {Box({8, 8}, {120, 120}), {4, 30}},    {Box({8, 8}, {120, 120}), {30, 4}},
        {Box({-60, -60}, {56, 56}), {60, 30}}, {Box({-60, -60}, {56, 56}), {30, 60}},
    };
    const Pixel green{0, 255, 0, 255};
    for (const auto& [cover, shown] : cases) {
        const Image image = Paint({below, Quad(cover, "sprites/cards/backs/0")});
        EXPECT_EQ(image.At(int(shown.x), int(shown.y)), green) << shown.x << ", " << shown.y;
        EXPECT_NE(image.At(30, 30), green) << shown.x << ", " << shown.y;
        // Nowhere beside the cover is left unpainted, where it was cut or split.
        for (int y = 2; y < 62; ++y) {
            for (int x = 2; x < 62; ++x) {
                const bool isBeside =
                    x < cover[0].x || x >= cover[2].x || y < cover[0].y || y >= cover[2].y;
                if (isBeside) {
                    ASSERT_EQ(image.At(x, y), green) << x << ", " << y;
                }
            }
        }
    }
}

TEST_P(PainterTest, ASlantedSideIsSmooth) {
    const Image image = Paint({Quad({Vec2{20, 20}, {120, 21}, {119, 121}, {19, 120}})});
    for (int x = 25; x < 115; ++x) EXPECT_NEAR(image.At(x, 20).g, 2.55 * (120 - x), 20) << x;
}

TEST_P(PainterTest, CapitalsAreCentredOnTheirAnchor) {
    const engine::Rect ink = InkBounds(Paint({engine::DrawText{
        .text = "HIH", .size = 55, .anchor = {160, 90}, .align = 0.5F, .clip = kScreen}}));
    EXPECT_NEAR(ink.Center().x, 160, 1);
    EXPECT_NEAR(ink.Center().y, 90, 1);
    EXPECT_NEAR(ink.Size().y, 40, 1);
}

TEST_P(PainterTest, AnUnknownSpriteIsReportedOnce) {
    const fakes::RecordedLog log;
    const DrawQuad quad = Quad(Box({0, 0}, {9, 9}), "sprites/nothing");
    Paint({quad, quad});
    EXPECT_EQ(log.errors, std::vector<std::string>{"There is no sprite sprites/nothing"});
}

TEST_P(PainterTest, ThePointInThePanelsMiddleTakesThePictureOfItsSides) {
    const char* disc = "sprites/shapes/disc";
    const auto* side =
        screen.images.PictureOf(Quad(Box({0, 10}, {10, 90}), disc, Box({0, 0.5F}, {0.5F, 0.5F})));
    const auto* middle = screen.images.PictureOf(
        Quad(Box({10, 10}, {90, 90}), disc, Box({0.5F, 0.5F}, {0.5F, 0.5F})));
    EXPECT_LT(side->width, 40);
    EXPECT_EQ(middle, side);
}

// As a pop-up's line and picture are before it opens.
TEST(PixelPainter, WhatIsMadeAheadIsNotDrawnUntilItShowsAndThenAsAnythingElse) {
    const engine::DrawText line{.text = "Call", .size = 40, .anchor = {60, 90}, .clip = kScreen};
    const DrawQuad card = Quad(Box({180, 20}, {260, 140}), "sprites/cards/backs/0");
    const engine::DrawList shown{kScreen.max, 1, {0, 0, 0, 1}, {line, card}};
    engine::DrawList hidden = shown;
    hidden.items.clear();
    hidden.ahead = shown.items;

    desktop::Screen screen{CARDTABLE_ASSETS, {320, 180}, Drawing::Software};
    const Image ahead = screen.Capture(hidden);
    EXPECT_TRUE(std::all_of(ahead.pixels.begin(), ahead.pixels.end(),
                            [](const auto& pixel) { return pixel.g == 0; }));
    desktop::Screen fresh{CARDTABLE_ASSETS, {320, 180}, Drawing::Software};
    EXPECT_EQ(screen.CaptureChanges(shown).pixels, fresh.Capture(shown).pixels);
}

// Both lie on the same pixels, and a resampled card is kept for its place among them.
TEST(PixelPainter, ACardIsResampledForThePixelsItIsSnappedTo) {
    const auto paint = [](float left) {
        desktop::Screen screen{CARDTABLE_ASSETS, {320, 180}, Drawing::Software};
        const DrawQuad card =
            Quad(Box({left, 20.3F}, {left + 87.5F, 140.6F}), "sprites/cards/backs/0");
        return screen.Capture({kScreen.max, 1, {0, 0, 0, 1}, {card}});
    };
    for (const float left : {199.48F, 129.48F, 255.48F}) {
        EXPECT_EQ(paint(left).pixels, paint(left + 0.01F).pixels) << left;
    }
}

// So large that a frame painted whole resamples it in bands, side by side on several threads, and
// one painted change by change does so a block at a time on one thread. No row may be done twice
// or left out; under ThreadSanitizer, no band may touch another's.
TEST(PixelPainter, APictureResampledInBandsIsResampledAsOnOneThread) {
    constexpr WindowSize kSize{1000, 700};
    const engine::Rect screen{{0, 0}, {1000, 700}};
    const DrawQuad card{engine::Sprite{"sprites/cards/backs/0"},
                        Box({10.5F, 7.25F}, {990.5F, 693.75F}), Box({0, 0}, {1, 1}), engine::kWhite,
                        screen};
    const engine::DrawList list{screen.max, 1, {0, 0, 0, 1}, {card}};
    desktop::Screen whole{CARDTABLE_ASSETS, kSize, Drawing::Software};
    desktop::Screen changes{CARDTABLE_ASSETS, kSize, Drawing::Software};
    const Image painted = whole.Capture(list);
    EXPECT_NE(painted.At(500, 350), painted.At(0, 0)) << "the card is painted";
    EXPECT_EQ(painted.pixels, changes.CaptureChanges(list).pixels);
}

// The felt of a window whose rows do not share out evenly among the painter's threads, as a frame
// painted whole resamples it in bands: one row over a multiple of their number, and two.
TEST(PixelPainter, AFramePaintedInBandsIsPaintedToItsLastRow) {
    for (const WindowSize size : {WindowSize{800, 1000}, WindowSize{640, 599}}) {
        const engine::Rect screen{{0, 0}, {size.width, size.height}};
        DrawQuad felt = Quad(Box(screen.min, screen.max), "sprites/table/felt");
        felt.clip = screen;
        const engine::DrawList list{screen.max, 1, {0, 0, 0, 1}, {felt}};
        desktop::Screen whole{CARDTABLE_ASSETS, size, Drawing::Software};
        desktop::Screen changes{CARDTABLE_ASSETS, size, Drawing::Software};
        const Image painted = whole.Capture(list);
        const std::string where = std::to_string(size.width) + " x " + std::to_string(size.height);
        const auto lastRow = painted.pixels.end() - size.width;
        EXPECT_EQ(std::count(lastRow, painted.pixels.end(), Pixel{0, 0, 0, 255}), 0)
            << "pixels of the last row left as the background, at " << where;
        EXPECT_TRUE(painted.pixels == changes.CaptureChanges(list).pixels)
            << "painted whole, not as change by change, at " << where;
    }
}

TEST(BestPicture, IsTheSmallestThatIsNotEnlarged) {
    const std::vector<Atlas::Picture> sizes{{400, 400}, {200, 200}, {100, 100}, {50, 50}};
    const auto best = [&](Vec2 size, Vec2 uv) {
        return BestPicture(sizes, Quad(Box({0, 0}, size), "", Box({0, 0}, uv))).width;
    };
    EXPECT_EQ(best({101, 101}, {1, 1}), 100);
    EXPECT_EQ(best({120, 120}, {1, 1}), 200);
    EXPECT_EQ(best({900, 900}, {1, 1}), 400);
    EXPECT_EQ(best({5, 200}, {1, 1}), 200) << "a card that flips";
    EXPECT_EQ(best({900, 25}, {0.1F, 0.5F}), 50) << "the side of a panel";
}

TEST(TextureCache, KeepsWhatIsShownAndDropsTheOldestOfTheRest) {
    TextureCache<char> cache;
    std::string made;
    for (const std::string_view frame : {"abc", "abc", "bc", "c", "abc"}) {
        for (const char key : frame) {
            cache.Get(key, [&] { return made += key, Texture{.width = 100, .height = 100}; });
        }
        cache.EndFrame(15'000);
    }
    EXPECT_EQ(made, "abca");

    // At rest the room is smaller, but what the last frame showed stays.
    cache.Get('d', [&] { return made += 'd', Texture{.width = 100, .height = 100}; });
    cache.EndFrame(100'000);
    std::string dropped;
    cache.Trim(0, [&](Texture&& texture) { dropped += texture.width == 100 ? "x" : "?"; });
    EXPECT_EQ(dropped, "xxx");
    cache.Get('d', [&] { return made += 'd', Texture{}; });
    cache.Get('a', [&] { return made += 'a', Texture{}; });
    EXPECT_EQ(made, "abcada");
}

}  // namespace
}  // namespace platform
