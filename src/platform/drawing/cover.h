#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/drawing/damage.h"

// What an opaque item hides of those below it is not painted. A change is painted in tiles, each
// from the highest item that hides all of it, and of the items above that one, only the parts that
// those above them leave in sight.

namespace platform {

/// Of an item that reaches into a change: its place in the draw list, the pixels that it may
/// touch, and those where it hides all that lies below it.
struct Reaching {
    std::size_t item;
    PixelBox box;
    PixelBox opaque;
};

/// An opaque box in a tile, with the place of its item in the draw list.
using Cover = std::pair<std::size_t, PixelBox>;

/// The side of the squares in which a change is painted.
inline constexpr int kTile = 64;
/// How deep a box may be split in two, and its halves again, where an opaque one hides a corner.
inline constexpr int kCornerSplits = 3;

/// What is left of a box where an opaque one above it hides the whole of one of its sides.
inline PixelBox Uncovered(PixelBox box, const PixelBox& cover) {
    if (cover.top <= box.top && cover.bottom >= box.bottom) {
        if (cover.left <= box.left) {
            box.left = std::max(box.left, cover.right);
        } else if (cover.right >= box.right) {
            box.right = std::min(box.right, cover.left);
        }
    } else if (cover.left <= box.left && cover.right >= box.right) {
        if (cover.top <= box.top) {
            box.top = std::max(box.top, cover.bottom);
        } else if (cover.bottom >= box.bottom) {
            box.bottom = std::min(box.bottom, cover.top);
        }
    }
    return box;
}

/// Calls `paint` with the parts of `box` that the opaque boxes from `cover` to `end` leave in
/// sight: one that hides a side cuts it, and one that hides a corner leaves two boxes, as where a
/// card lies on a stack of them.
template <typename Covers, typename Paint>
void ForEachUncovered(PixelBox box, Covers cover, Covers end, int splits, const Paint& paint) {
    for (; cover != end; ++cover) {
        box = Uncovered(box, cover->second);
        if (box.IsEmpty()) return;
        const PixelBox hidden = box.Meet(cover->second);
        if (splits == 0 || hidden.IsEmpty()) continue;
        const bool isAtLeft = hidden.left == box.left;
        const bool isAtTop = hidden.top == box.top;
        if ((isAtLeft || hidden.right == box.right) && (isAtTop || hidden.bottom == box.bottom)) {
            // The rows beside the corner, and those across the rest of the box.
            PixelBox beside{box.left, hidden.top, box.right, hidden.bottom};
            (isAtLeft ? beside.left : beside.right) = isAtLeft ? hidden.right : hidden.left;
            PixelBox across = box;
            (isAtTop ? across.top : across.bottom) = isAtTop ? hidden.bottom : hidden.top;
            ForEachUncovered(beside, cover + 1, end, splits - 1, paint);
            ForEachUncovered(across, cover + 1, end, splits - 1, paint);
            return;
        }
    }
    paint(box);
}

/// Of the items that reach into a tile, back to front, the first that is painted: the highest that
/// hides all of the tile, or else the first of all, over the ground. Gives whether it hides all.
inline std::pair<std::size_t, bool> FirstInSight(const std::vector<Reaching>& reaching,
                                                 const PixelBox& tile) {
    std::size_t first = reaching.size();
    while (first > 0 && reaching[first - 1].opaque.Meet(tile) != tile) --first;
    return first == 0 ? std::pair{first, false} : std::pair{first - 1, true};
}

/// Calls `ground(tile)` if no item hides all of the tile, and then `paint(item, part)` for each
/// part of an item that is in sight, back to front. `covers` is room for the opaque boxes in it.
template <typename Ground, typename Paint>
void ForEachPartInTile(const PixelBox& tile, const std::vector<Reaching>& reaching,
                       std::vector<Cover>& covers, const Ground& ground, const Paint& paint) {
    const auto [first, isHidden] = FirstInSight(reaching, tile);
    if (!isHidden) ground(tile);
    // What an opaque item above hides of one below is not painted twice.
    covers.clear();
    for (std::size_t index = first + 1; index < reaching.size(); ++index) {
        const PixelBox cover = reaching[index].opaque.Meet(tile);
        if (!cover.IsEmpty()) covers.emplace_back(reaching[index].item, cover);
    }
    auto coversAbove = covers.cbegin();
    for (std::size_t index = first; index < reaching.size(); ++index) {
        const std::size_t item = reaching[index].item;
        const PixelBox within = tile.Meet(reaching[index].box);
        if (within.IsEmpty()) continue;
        while (coversAbove != covers.cend() && coversAbove->first <= item) ++coversAbove;
        ForEachUncovered(within, coversAbove, covers.cend(), kCornerSplits,
                         [&](const PixelBox& part) { paint(item, part); });
    }
}

/// `ForEachPartInTile` for each tile of a change, from the items that reach into it.
template <typename Ground, typename Paint>
void ForEachPartInSight(const PixelBox& change, const std::vector<Reaching>& reaching,
                        const Ground& ground, const Paint& paint) {
    std::vector<Cover> covers;
    for (int top = change.top; top < change.bottom; top += kTile) {
        for (int left = change.left; left < change.right; left += kTile) {
            const PixelBox tile{left, top, std::min(left + kTile, change.right),
                                std::min(top + kTile, change.bottom)};
            ForEachPartInTile(tile, reaching, covers, ground, paint);
        }
    }
}

}  // namespace platform
