/*
 * Checks what LookOf says of a draw item against what ItemPainter really paints. Each item is
 * painted over two opposite grounds with each way of resampling, and the two results are compared
 * pixel by pixel. A pixel that comes out the same on both hides its ground, and one that still has
 * its ground's colour on both was not touched. The sources are small bitmaps computed here, so no
 * asset is loaded.
 */
#include "platform/drawing/item_painting.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/drawing/bitmap_cache.h"
#include "platform/drawing/blending.h"

namespace platform {
namespace {

using engine::Vec2;

constexpr int kSide = 64;
const engine::Rect kFrame{{0, 0}, {kSide, kSide}};
const PixelBox kScreen{0, 0, kSide, kSide};

// Goes round the box from min by way of (max.x, min.y). Positions and texture coordinates must use
// the same order, since they are paired corner by corner.
Corners Box(Vec2 min, Vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

/// A card of 20 x 28 texels with round corners: clear at the corners, then see-through, and opaque
/// in the middle.
Bitmap Card() {
    Image image{20, 28};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Steps in from the nearest corner, x and y added: (0, 0) gives 0 and is clear, (1, 2)
            // gives 3 and is half see-through, (2, 2) gives 4 and is opaque. The colours below
            // stay within a byte, at most 19 * 12 = 228 and 27 * 9 = 243.
            const int fromCorner = std::min(x, 19 - x) + std::min(y, 27 - y);
            const std::uint8_t alpha = fromCorner < 3 ? 0 : fromCorner == 3 ? 128 : 255;
            image.pixels[std::size_t(y) * 20 + x] = {std::uint8_t(x * 12), std::uint8_t(y * 9), 200,
                                                     alpha};
        }
    }
    return BitmapOf(image, 1);
}

/// A line of text, whose glyphs are see-through at their edges.
Bitmap Line() {
    Image image{30, 12};
    for (std::size_t texel = 0; texel < image.pixels.size(); ++texel) {
        // 37 has no factor in common with 256, so the alpha runs through all 256 values before it
        // repeats, and the 360 texels hold each one at least once.
        image.pixels[texel] = {255, 255, 255, std::uint8_t(texel * 37 % 256)};
    }
    Bitmap line = BitmapOf(image, 2);
    line.baseline = 9;
    return line;
}

engine::DrawQuad Quad(const char* sprite, Corners corners, Corners uv = Box({0, 0}, {1, 1}),
                      engine::Color color = engine::kWhite) {
    return {engine::Sprite{sprite}, corners, uv, color, kFrame};
}

/// Each kind of item, painted alone over black and over white, must paint the same pixels where
/// its look says that it hides what lies below, and none beyond the pixels that it may touch.
TEST(ItemPainting, PaintsOpaqueWhereItsLookClaimsAndNothingBeyondItsBox) {
    const Bitmap card = Card();
    const Bitmap line = Line();
    struct Case {
        const char* what;
        engine::DrawItem item;
        /// Whether its look claims any pixels as opaque.
        bool claims;
    };
    // A look may claim less than is really opaque, but never more. The card turned a quarter still
    // has an opaque middle, yet is expected to claim nothing. The fractional edges test partly
    // covered pixels, while the card on whole pixels is 20 x 28, one texel to a pixel.
    const Case cases[] = {
        {"a plain colour",
         Quad("", Box({5.2F, 6.7F}, {40.4F, 30.1F}), Box({0, 0}, {1, 1}), {0.8F, 0.1F, 0.3F, 1}),
         true},
        {"a see-through colour",
         Quad("", Box({5.2F, 6.7F}, {40.4F, 30.1F}), Box({0, 0}, {1, 1}), {0.8F, 0.1F, 0.3F, 0.5F}),
         false},
        {"a card on whole pixels", Quad("card", Box({7, 9}, {27, 37})), true},
        {"a card enlarged", Quad("card", Box({3.3F, 4.6F}, {50.8F, 60.2F})), true},
        {"a card shrunk", Quad("card", Box({10.4F, 10.2F}, {21.6F, 25.9F})), true},
        {"a card beyond the frame's edge", Quad("card", Box({-9.5F, 30.2F}, {30.1F, 85.7F})), true},
        {"a card seen through",
         Quad("card", Box({3.3F, 4.6F}, {50.8F, 60.2F}), Box({0, 0}, {1, 1}),
              engine::kWhite.WithAlpha(0.6F)),
         false},
        {"a card turned a quarter",
         Quad("card", Box({4.2F, 8.8F}, {60.1F, 48.3F}), {Vec2{0, 1}, {0, 0}, {1, 0}, {1, 1}}),
         false},
        {"the side of a panel", Quad("card", Box({4, 8}, {14, 58}), Box({0.5F, 0}, {0.5F, 1})),
         false},
        {"the top of a panel", Quad("card", Box({4, 8}, {54, 18}), Box({0, 0.5F}, {1, 0.5F})),
         false},
        {"a card on a slant",
         Quad("card", {Vec2{10.3F, 3.1F}, {43.7F, 9.9F}, {37.2F, 56.6F}, {3.8F, 49.8F}}), false},
        {"a line of text",
         engine::DrawText{.text = "line", .size = 12, .anchor = {6, 30}, .clip = kFrame}, false},
    };
    for (const Case& test : cases) {
        for (const Resampling resampling : {Resampling::BlocksInSight, Resampling::WholeInBands}) {
            // New for each pass, so that nothing is carried over from the other way of resampling.
            // The same object goes to LookOf and then to the painter.
            Placements placements;
            const auto* quad = std::get_if<engine::DrawQuad>(&test.item);
            // Text has no quad and takes the line; a quad without a sprite takes the white bitmap,
            // which its colour tints.
            const Bitmap* source = !quad ? &line : quad->sprite ? &card : &kWhite;
            const Look look = quad ? LookOf(*quad, source, kScreen, placements)
                                   : LookOf(std::get<engine::DrawText>(test.item), source, kScreen);
            // The painter below is given source itself, so the look must have been worked out for
            // that same bitmap.
            ASSERT_EQ(look.source, source) << test.what;
            ASSERT_FALSE(look.box.IsEmpty()) << test.what;
            EXPECT_EQ(!look.opaque.IsEmpty(), test.claims) << test.what;
            // The opaque part must lie wholly within the box: meeting the box must not make it
            // smaller.
            EXPECT_TRUE(look.opaque.IsEmpty() || look.opaque.Meet(look.box) == look.opaque)
                << test.what;
            // Paints the item on a new buffer filled with one ground. The frame only points into
            // that buffer, so the buffer must outlive the painting.
            const auto paintedOver = [&](Word ground) {
                std::vector<Word> pixels(kSide * kSide, ground);
                const PixelFrame frame{pixels.data(), kSide, kSide, kSide};
                const ItemPainter painter{frame, placements, resampling};
                std::visit([&](const auto& shape) { painter.Paint(shape, *source, look.box); },
                           test.item);
                return pixels;
            };
            const std::vector<Word> overBlack = paintedOver(0xFF000000);
            const std::vector<Word> overWhite = paintedOver(0xFFFFFFFF);
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    // A box of one pixel, so that meeting a larger box gives it back unchanged
                    // only if the pixel lies inside.
                    const PixelBox pixel{x, y, x + 1, y + 1};
                    const std::size_t at = std::size_t(y) * kSide + x;
                    const std::string where = std::string{test.what} + " at " + std::to_string(x) +
                                              ", " + std::to_string(y);
                    // Pixels inside the box but not claimed, such as soft edges, may differ
                    // between the grounds and are not checked.
                    if (look.opaque.Meet(pixel) == pixel) {
                        ASSERT_EQ(overBlack[at], overWhite[at]) << "claimed opaque: " << where;
                    } else if (look.box.Meet(pixel) != pixel) {
                        ASSERT_EQ(overBlack[at], 0xFF000000) << "beyond its box: " << where;
                        ASSERT_EQ(overWhite[at], 0xFFFFFFFF) << "beyond its box: " << where;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace platform
