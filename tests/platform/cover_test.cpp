/*
 * Checks how a box is split into the parts that opaque boxes above leave visible, and how a
 * changed area is painted tile by tile. Two helpers gather what the callbacks receive into
 * vectors, and tables of cases compare these with ElementsAreArray, so the order of the parts
 * matters as well as their extent. Boxes are written as left, top, right and bottom edges.
 */
#include "platform/drawing/cover.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAreArray;

std::vector<PixelBox> InSight(const PixelBox& box, const std::vector<PixelBox>& opaqueAbove) {
    std::vector<Cover> covers;
    covers.reserve(opaqueAbove.size());
    // Each cover is numbered by its place in the list: size() is read before the element is added,
    // so the first gets 0.
    for (const PixelBox& cover : opaqueAbove) covers.emplace_back(covers.size(), cover);
    std::vector<PixelBox> parts;
    ForEachUncovered(box, covers.cbegin(), covers.cend(), kCornerSplits,
                     [&](const PixelBox& part) { parts.push_back(part); });
    return parts;
}

TEST(Cover, LeavesInSightWhatNoOpaqueBoxAboveHides) {
    const PixelBox card{0, 0, 100, 100};
    struct Case {
        const char* what;
        std::vector<PixelBox> opaqueAbove;
        std::vector<PixelBox> inSight;
    };
    // Where a corner is hidden, the part beside the cover comes first and the full-width rest
    // second: a cover up to 50, 50 leaves {50, 0, 100, 50}, then {0, 50, 100, 100}. The chip would
    // need more parts around it, so the card stays whole.
    const Case cases[] = {
        {"nothing above", {}, {card}},
        {"a card over its left side", {{-10, -10, 40, 110}}, {{40, 0, 100, 100}}},
        {"a card over its top", {{-10, -10, 110, 30}}, {{0, 30, 100, 100}}},
        {"a card over its right side", {{70, -10, 110, 110}}, {{0, 0, 70, 100}}},
        {"a card over all of it", {{-5, -5, 105, 105}}, {}},
        {"a chip in its middle, which hides no side", {{40, 40, 60, 60}}, {card}},
        {"the top card of a deck, over its top left corner",
         {{-10, -10, 50, 50}},
         {{50, 0, 100, 50}, {0, 50, 100, 100}}},
        {"a corner under the bottom right corner",
         {{60, 70, 120, 120}},
         {{0, 70, 60, 100}, {0, 0, 100, 70}}},
        {"two cards over two of its sides",
         {{-10, -10, 30, 110}, {-10, 80, 110, 110}},
         {{30, 0, 100, 80}}},
        {"a card beside it", {{200, 0, 300, 100}}, {card}},
    };
    for (const Case& test : cases) {
        EXPECT_THAT(InSight(card, test.opaqueAbove), ElementsAreArray(test.inSight)) << test.what;
    }
}

/// What is painted of a change, in order: the ground as item -1.
std::vector<std::pair<int, PixelBox>> Painted(const PixelBox& change,
                                              const std::vector<Reaching>& reaching) {
    std::vector<std::pair<int, PixelBox>> painted;
    // Both callbacks append to one vector, which keeps ground tiles and item parts in the order
    // they were painted.
    ForEachPartInSight(
        change, reaching, [&](const PixelBox& tile) { painted.emplace_back(-1, tile); },
        [&](std::size_t item, const PixelBox& part) { painted.emplace_back(int(item), part); });
    return painted;
}

TEST(Cover, PaintsEachTileFromTheHighestItemThatHidesAllOfIt) {
    const PixelBox tile{0, 0, kTile, kTile};
    // The last box is what the item hides: empty for the see-through glow and shadow, and slightly
    // inside the outer box for the card.
    const Reaching felt{0, {-100, -100, 1000, 1000}, {-100, -100, 1000, 1000}};
    const Reaching card{1, {10, 10, 40, 40}, {12, 12, 38, 38}};
    const Reaching glow{2, {30, 30, 50, 50}, {}};
    const Reaching popUp{3, {-5, -5, 70, 70}, {-5, -5, 70, 70}};
    const Reaching shadow{4, {0, 0, 20, 64}, {}};
    struct Case {
        const char* what;
        std::vector<Reaching> reaching;
        std::vector<std::pair<int, PixelBox>> painted;
    };
    // The felt hides the whole tile, so the ground is left out; the pop-up does too, so everything
    // below it goes. In the last case the card hides the tile up to x = 20, so the felt starts
    // there and the card is clipped to the tile.
    const Case cases[] = {
        {"nothing but the ground", {}, {{-1, tile}}},
        {"the felt and what lies on it",
         {felt, card, glow},
         {{0, tile}, {1, card.box}, {2, glow.box}}},
        {"an opaque pop-up over all of it", {felt, card, glow, popUp}, {{3, tile}}},
        {"a see-through shadow on the ground", {shadow}, {{-1, tile}, {4, shadow.box}}},
        {"what a card hides of the felt's left side",
         {felt, Reaching{1, {-10, -10, 20, 80}, {-10, -10, 20, 80}}},
         {{0, {20, 0, kTile, kTile}}, {1, {0, 0, 20, kTile}}}},
    };
    for (const Case& test : cases) {
        EXPECT_THAT(Painted(tile, test.reaching), ElementsAreArray(test.painted)) << test.what;
    }
}

TEST(Cover, PaintsAChangeInTilesOfItsOwn) {
    // With tiles of 64, a change of 100 by 70 leaves a right column 36 wide and a bottom row 6
    // high, given row by row.
    EXPECT_THAT(Painted({0, 0, 100, 70}, {}),
                ElementsAreArray(std::vector<std::pair<int, PixelBox>>{
                    {-1, {0, 0, 64, 64}},
                    {-1, {64, 0, 100, 64}},
                    {-1, {0, 64, 64, 70}},
                    {-1, {64, 64, 100, 70}},
                }));
}

}  // namespace
}  // namespace platform
