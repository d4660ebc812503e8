/*
 * Checks that two ways to resample a picture agree to the last bit: ResampleApart, which hands its
 * pixels to a callback, and a Shader called for one pixel at a time. A second test pins how Along,
 * TexelStep and Sample round a point close to a whole texel. Both use Picture, whose fixed seed
 * gives the same texels at every call.
 */
#include "platform/drawing/resampling.h"

#include <gtest/gtest.h>

#include <random>

namespace platform {
namespace {

using engine::Vec2;

/// A picture of every kind of texel: opaque, see-through, clear, and runs of one colour.
Bitmap Picture() {
    std::mt19937 random{11};
    Bitmap picture{9, 7, {}};
    for (int texel = 0; texel < 9 * 7; ++texel) {
        const Word alpha = std::vector<Word>{0, 0, 90, 255, 255, 255}[random() % 6];
        picture.pixels.push_back(texel % 4 == 0 ? 0xFF204060 : alpha << 24 | (random() & 0xFFFFFF));
    }
    return picture;
}

TEST(Resampling, TakesEachColumnsAndRowsTexelsOnceToTheSamePixelsAsTexelByTexel) {
    const Bitmap picture = Picture();
    struct Case {
        const char* what;
        TexelMap map;
    };
    // In each map a step across or down changes at most one of the texel's coordinates: the
    // quarter turn moves y by -0.31 for a pixel across, and x by 0.43 for one down.
    const Case cases[] = {
        {"enlarged", {Vec2{-0.3F, -0.7F}, {0.37F, 0}, {0, 0.29F}}},
        {"shrunk", {Vec2{0.2F, 0.1F}, {1.7F, 0}, {0, 1.3F}}},
        {"one to one, half a texel off", {Vec2{-0.5F, -0.5F}, {1, 0}, {0, 1}}},
        {"mirrored", {Vec2{8.6F, 0.2F}, {-0.41F, 0}, {0, 0.33F}}},
        {"beyond its edges", {Vec2{-3.1F, -2.2F}, {0.61F, 0}, {0, 0.47F}}},
        {"turned a quarter", {Vec2{0.4F, 6.3F}, {0, -0.31F}, {0.43F, 0}}},
        {"the side of a panel, alike along each row", {Vec2{2.5F, -0.2F}, {0, 0}, {0, 0.3F}}},
        {"the top of a panel, its rows alike", {Vec2{-0.2F, 3.5F}, {0.3F, 0}, {0, 0}}},
    };
    const PixelBox box{-2, -1, 23, 19};
    for (const Case& test : cases) {
        // Both start as 1, so a pixel that only one of the ways paints differs even if it is
        // painted clear.
        Bitmap apart{box.right, box.bottom, std::vector<Word>(box.right * box.bottom, 1)};
        Bitmap oneByOne = apart;
        ResampleApart(picture, test.map, box, [&](int x, int y, Word pixel) {
            // The box starts at (-2, -1). Without this check the pixel (-1, 1) would land at 23 -
            // 1 = 22, the last pixel of row 0.
            if (x >= 0 && y >= 0) apart.pixels[std::size_t(y) * apart.width + x] = pixel;
        });
        const auto shade =
            Shader(oneByOne, picture, test.map, [](Word pixel, Vec2) { return pixel; });
        for (int y = 0; y < box.bottom; ++y) {
            for (int x = 0; x < box.right; ++x) shade(x, y);
        }
        EXPECT_EQ(apart.pixels, oneByOne.pixels) << test.what;
    }
}

TEST(Resampling, TakesAPointWithinARoundingBelowAWholeTexelAsThatTexel) {
    struct Case {
        float texel;
        int whole;
        Word part;
    };
    // The sums that find the whole texel are rounded to 128ths from 0 up, and to 256ths below.
    const Case cases[] = {
        {3, 3, 0},
        {3.5F, 3, 128},
        {3 + 1.F / 256, 3, 1},
        {3 - 1.F / 512, 3, 0},
        {3 - 1.F / 256, 3, 0},  // half way, and rounded up
        {3 - 1.F / 128, 2, 254},
        {3 - 1.F / 65536, 3, 0},
        {-1.F / 1024, 0, 0},
        {-1.F / 256, -1, 255},
        {-0.25F, -1, 192},
    };
    for (const Case& test : cases) {
        const Along along{test.texel};
        EXPECT_EQ(along.whole, test.whole) << test.texel;
        EXPECT_EQ(along.part, test.part) << test.texel;
        // Only the texel is held to the picture, 0 to 8 of 9, and the part stays: -0.25 gives
        // first 0 with part 192.
        const TexelStep step = TexelStep::At(test.texel, 9);
        EXPECT_EQ(step.first, std::clamp(test.whole, 0, 8)) << test.texel;
        EXPECT_EQ(step.part, test.part) << test.texel;
    }
    const Bitmap picture = Picture();
    EXPECT_EQ(Sample(picture, {3 - 1.F / 256, 2 - 1.F / 256}), picture.pixels[2 * 9 + 3]);
}

}  // namespace
}  // namespace platform
