/*
 * Checks which areas of the screen must be repainted between two draw lists, and when such areas
 * are joined into one. The helpers turn squares into draw lists and matching boxes, which Changes
 * takes side by side for the old and the new state.
 */
#include "platform/drawing/damage.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using engine::DrawQuad;
using engine::Vec2;
using testing::UnorderedElementsAreArray;

DrawQuad Square(Vec2 min, float side, engine::Color color = engine::kWhite) {
    const Vec2 max = min + side;
    // The corners go around the square from min, so that neighbours in the array share an edge.
    return {{}, {min, {max.x, min.y}, max, {min.x, max.y}}, {}, color, {{0, 0}, {1000, 1000}}};
}

// Serves for both the input and the expected boxes, so the cases don't depend on how corners are
// rounded to pixels.
PixelBox BoxOf(const DrawQuad& quad) { return BoxAround(quad.corners.data(), 4, 0); }

engine::DrawList ListOf(const std::vector<DrawQuad>& quads) {
    engine::DrawList list{.screenSize = {1000, 1000}};
    for (const DrawQuad& quad : quads) list.items.emplace_back(quad);
    return list;
}

std::vector<PixelBox> ChangesFrom(const std::vector<DrawQuad>& before,
                                  const std::vector<DrawQuad>& after) {
    std::vector<PixelBox> beforeBoxes, afterBoxes;
    for (const DrawQuad& quad : before) beforeBoxes.push_back(BoxOf(quad));
    for (const DrawQuad& quad : after) afterBoxes.push_back(BoxOf(quad));
    // Boxes belong to items by index, so each vector of boxes must follow the order of its list.
    return Changes(ListOf(before), beforeBoxes, ListOf(after), afterBoxes);
}

TEST(Changes, AreWhereItemsCameWentOrChangedPlaceAmongTheirNeighbours) {
    const DrawQuad a = Square({0, 0}, 100);
    const DrawQuad b = Square({50, 50}, 100, engine::Color{0, 0, 0, 1});
    const DrawQuad c = Square({600, 600}, 100);
    const DrawQuad faded = Square({600, 600}, 100, engine::kWhite.WithAlpha(0.5F));
    const DrawQuad moved = Square({800, 100}, 100);
    struct Case {
        const char* what;
        std::vector<DrawQuad> before, after;
        std::vector<PixelBox> changes;
    };
    // A fade stays in place and gives one box, while a move gives the old and the new one. In the
    // swap, a and b overlap from 50 to 100, which lies inside a, so repainting a's box alone shows
    // the new order.
    const Case cases[] = {
        {"nothing", {a, b, c}, {a, b, c}, {}},
        {"a fade", {a, b, c}, {a, b, faded}, {BoxOf(c)}},
        {"a move", {a, b, c}, {a, b, moved}, {BoxOf(c), BoxOf(moved)}},
        {"one more", {a, b}, {a, b, c}, {BoxOf(c)}},
        {"one fewer", {a, b, c}, {a, c}, {BoxOf(b)}},
        {"two that swap", {a, b, c}, {b, a, c}, {BoxOf(a)}},
        {"all at once", {a}, {b, c}, {BoxOf(a), BoxOf(b), BoxOf(c)}},
    };
    for (const Case& test : cases) {
        EXPECT_THAT(ChangesFrom(test.before, test.after), UnorderedElementsAreArray(test.changes))
            << test.what;
    }
}

TEST(Changes, AreAllOfTheScreenWhenItsSizeOrGroundChanges) {
    const engine::DrawList before = ListOf({Square({0, 0}, 10)});
    engine::DrawList resized = before;
    resized.screenSize = {500, 400};
    engine::DrawList repainted = before;
    repainted.background = {0.5F, 0, 0, 1};
    const std::vector<PixelBox> boxes{{0, 0, 10, 10}};
    // The boxes are the same before and after, so only the size or background can cause the
    // change. The result has the new screen's size.
    EXPECT_THAT(Changes(before, boxes, resized, boxes),
                testing::ElementsAre(PixelBox{0, 0, 500, 400}));
    EXPECT_THAT(Changes(before, boxes, repainted, boxes),
                testing::ElementsAre(PixelBox{0, 0, 1000, 1000}));
}

TEST(Merged, JoinsBoxesThatLieCloseAndKeepsFarOnesApart) {
    // Joining the first two boxes adds just the gap of 10 by 100 pixels; the third is far away.
    EXPECT_THAT(
        Merged({{0, 0, 100, 100}, {110, 0, 200, 100}, {900, 900, 950, 950}}),
        UnorderedElementsAreArray({PixelBox{0, 0, 200, 100}, PixelBox{900, 900, 950, 950}}));
    EXPECT_THAT(Merged({{0, 0, 100, 100}, {20, 20, 50, 50}}),
                testing::ElementsAre(PixelBox{0, 0, 100, 100}));
    // Each bar covers 10,000 pixels, but a box around both would cover 1,000,000.
    EXPECT_THAT(Merged({{0, 0, 10, 1000}, {0, 0, 1000, 10}}), testing::SizeIs(2))
        << "a cross costs less as its two bars";
}

}  // namespace
}  // namespace platform
