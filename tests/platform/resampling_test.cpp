#include "platform/drawing/resampling.h"

#include <gtest/gtest.h>

#include <random>

namespace platform {
namespace {

using engine::Vec2;

/// A picture of every kind of texel: opaque, see-through, clear, and runs of one colour.
Bitmap Picture() {
    std::mt19937 random{11};
    Bitmap picture{9, 7, {}, {9, 7}};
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
        Bitmap apart{box.right, box.bottom, std::vector<Word>(box.right * box.bottom, 1)};
        Bitmap oneByOne = apart;
        ResampleApart(picture, test.map, box, [&](int x, int y, Word pixel) {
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

}  // namespace
}  // namespace platform
