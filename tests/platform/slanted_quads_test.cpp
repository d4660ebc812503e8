/*
 * Compares what ResampleSlanted paints for slanted quads with geometry worked out separately here.
 * Depth gives a pixel centre's distance from the quad's sides, from which the tests reckon how
 * much of the pixel is covered, and PointOfSprite gives the point of the sprite that belongs
 * there. The quads in kSlanted run through each test, with corners and sprite points paired by
 * index. The sprite points decide how sides look: those of kWhole fade, those of kSlice are cut
 * hard.
 */
#include "platform/drawing/slanted_quads.h"

#include <gtest/gtest.h>

#include "platform/drawing/blending.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using engine::Vec2;
using Corners = std::array<Vec2, 4>;

/// How far a point lies inside the quad, from its nearest side: below 0 outside.
float Depth(const Corners& corners, Vec2 point) {
    // Adds up to twice the signed area, of which only the sign is used: it tells which way round
    // the corners go. The unit square of kWhole gives 2, and a quad back to front a negative sum,
    // which turns the normals below so that they still point inwards.
    float area = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 a = corners[corner];
        const Vec2 b = corners[(corner + 1) % 4];
        area += a.x * b.y - b.x * a.y;
    }
    float nearest = INFINITY;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 way = corners[(corner + 1) % 4] - corners[corner];
        const Vec2 inwards = Vec2{-way.y, way.x} / glm::length(way) * (area > 0 ? 1.F : -1.F);
        // The least distance to the four side lines is right for a convex quad only. Beyond a
        // corner it is the distance to the farthest line crossed, not to the corner: (2, 3) off
        // the unit square gives -2. A side of no length would divide by zero.
        nearest = std::min(nearest, glm::dot(point - corners[corner], inwards));
    }
    return nearest;
}

/// A white picture, resampled for the quad into the pixels from (0, 0) to (40, 40).
Bitmap Resampled(const Corners& corners, const Corners& uv) {
    const Bitmap white{4, 4, std::vector<std::uint32_t>(16, 0xFFFFFFFF)};
    Bitmap into{40, 40, std::vector<std::uint32_t>(40 * 40, 0)};
    ResampleSlanted({engine::Sprite{"white"}, corners, uv, engine::kWhite, {{0, 0}, {40, 40}}},
                    white, into);
    return into;
}

const Corners kWhole{Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const Corners kSlice{Vec2{0.25F, 0}, {0.75F, 0}, {0.75F, 1}, {0.25F, 1}};

struct Case {
    const char* what;
    Corners corners;
};
// The corners keep more than two pixels from the edges of the 40 x 40 bitmap, so no fade is cut
// off. The squeezed card is the only one that is no parallelogram, so only there do the two
// triangles stretch the sprite differently.
const Case kSlanted[] = {
    {"a card turned a little", {Vec2{10.3F, 3.1F}, {33.7F, 7.9F}, {29.2F, 36.6F}, {5.8F, 31.8F}}},
    {"a card turned the other way",
     {Vec2{4.6F, 9.2F}, {28.1F, 2.7F}, {35.4F, 30.3F}, {11.9F, 36.8F}}},
    {"a card squeezed on a slant, as it flips",
     {Vec2{12.2F, 4.4F}, {27.6F, 8.1F}, {25.3F, 35.2F}, {14.7F, 33.9F}}},
    {"a card back to front", {Vec2{33.7F, 7.9F}, {10.3F, 3.1F}, {5.8F, 31.8F}, {29.2F, 36.6F}}},
};

TEST(SlantedQuads, AWholeSpriteFadesOutOverThePixelThatItsSideCrosses) {
    for (const Case& test : kSlanted) {
        const Bitmap painted = Resampled(test.corners, kWhole);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const float depth = Depth(test.corners, {float(x) + 0.5F, float(y) + 0.5F});
                // The fade runs from half a pixel outside the side to half a pixel inside: a depth
                // of -0.5 gives 0, 0 gives 128, 0.25 gives 191, and 0.5 or more gives 255.
                const int expected = int(std::lround(std::clamp(depth + 0.5F, 0.F, 1.F) * 255));
                const std::uint32_t pixel = painted.pixels[std::size_t(y) * 40 + x];
                // At the fade's outer end, a centre may lie just beyond the quad's grown sides.
                const int least = depth < -0.45F ? 0 : expected - 1;
                ASSERT_GE(int(pixel >> 24), least) << test.what << " at " << x << ", " << y;
                ASSERT_LE(int(pixel >> 24), expected + 1) << test.what << " at " << x << ", " << y;
                // The picture is white, so with its colour multiplied by alpha the blue byte
                // equals alpha, as in 0x80808080.
                ASSERT_EQ(pixel & 0xFF, pixel >> 24) << "premultiplied white, " << test.what;
            }
        }
    }
}

TEST(SlantedQuads, ASliceTakesThePixelsWhoseCentresItCoversWhole) {
    for (const Case& test : kSlanted) {
        const Bitmap painted = Resampled(test.corners, kSlice);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                // Here the side is hard and no tolerance is given, so a new quad whose side runs
                // right through a pixel centre would hang on float rounding. Were two adjoining
                // slices to fade instead, a pixel half covered by each would end up only 0.5 + 0.5
                // * 0.5 = 0.75 covered.
                const bool isInside = Depth(test.corners, {float(x) + 0.5F, float(y) + 0.5F}) > 0;
                EXPECT_EQ(painted.pixels[std::size_t(y) * 40 + x], isInside ? 0xFFFFFFFF : 0)
                    << test.what << " at " << x << ", " << y;
            }
        }
    }
}

/// Of a point within the quad, the point of its sprite there, as its two triangles (0 1 2 and
/// 0 2 3) carry the sprite's points between their corners.
Vec2 PointOfSprite(const Corners& corners, const Corners& uv, Vec2 point) {
    const auto across = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    for (const auto& [first, second, third] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
        const Vec2 toSecond = corners[second] - corners[first];
        const Vec2 toThird = corners[third] - corners[first];
        const Vec2 toPoint = point - corners[first];
        const float area = across(toSecond, toThird);
        // These are the weights of the second and third corners. With corners (0, 0), (4, 0), (4,
        // 2) and the point (3, 1), area is 8 and the weights are 2 / 8 and 4 / 8, which in kWhole
        // gives (0.75, 0.5). Dividing by the signed area cancels its sign, so quads back to front
        // work too.
        const float alongSecond = across(toPoint, toThird) / area;
        const float alongThird = across(toSecond, toPoint) / area;
        if (alongSecond >= 0 && alongThird >= 0 && alongSecond + alongThird <= 1) {
            return uv[first] + (uv[second] - uv[first]) * alongSecond +
                   (uv[third] - uv[first]) * alongThird;
        }
    }
    return Vec2{-1};
}

TEST(SlantedQuads, ShowTheTexelsWhereTheCentresOfTheirPixelsFall) {
    // Squares of 2 x 2 texels, each of its own colour, so that a pixel whose centre falls within
    // the middle of a square shows its colour alone.
    constexpr int kWidth = 12;
    constexpr int kHeight = 16;
    const auto colourOf = [](int squareX, int squareY) {
        // Squares go up to 5 across and 7 down, so the channels reach at most 200, 210 and 108 and
        // never spill into one another. Square (2, 3) is 0xFF505A2D.
        return 0xFF000000 | Word(squareX * 40) << 16 | Word(squareY * 30) << 8 |
               Word(squareX + squareY) * 9;
    };
    Bitmap squares{kWidth, kHeight, {}};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) squares.pixels.push_back(colourOf(x / 2, y / 2));
    }
    const auto isInMiddle = [](float texel) {
        // Squares begin at even texels and their two texel centres lie at 0.5 and 1.5, so this
        // range stays between the centres with 0.1 to spare: texel 5 gives 1 and passes, 5.5 gives
        // 1.5 and does not.
        const float inSquare = std::fmod(texel, 2.F);
        return inSquare > 0.6F && inSquare < 1.4F;
    };
    for (const Case& test : kSlanted) {
        for (const bool isWhole : {true, false}) {
            const Corners& uv = isWhole ? kWhole : kSlice;
            Bitmap into{40, 40, std::vector<Word>(40 * 40, 0)};
            ResampleSlanted(
                {engine::Sprite{"squares"}, test.corners, uv, engine::kWhite, {{0, 0}, {40, 40}}},
                squares, into);
            int checked = 0;
            for (int y = 0; y < 40; ++y) {
                for (int x = 0; x < 40; ++x) {
                    const Vec2 centre{float(x) + 0.5F, float(y) + 0.5F};
                    // Where a whole sprite's sides fade, each pixel is dimmed.
                    if (Depth(test.corners, centre) < 1) continue;
                    const Vec2 texel =
                        PointOfSprite(test.corners, uv, centre) * Vec2{kWidth, kHeight};
                    if (!isInMiddle(texel.x) || !isInMiddle(texel.y)) continue;
                    ++checked;
                    EXPECT_EQ(into.pixels[std::size_t(y) * 40 + x],
                              colourOf(int(texel.x) / 2, int(texel.y) / 2))
                        << test.what << (isWhole ? ", whole" : ", a slice") << ", at " << x << ", "
                        << y << " of texel " << texel.x << ", " << texel.y;
                }
            }
            // Keeps the test from passing with hardly a pixel compared. The middle is 0.8 of 2
            // texels each way, so about 16 in 100 of the inner pixels count.
            EXPECT_GT(checked, 20) << test.what;
        }
    }
}

}  // namespace
}  // namespace platform
