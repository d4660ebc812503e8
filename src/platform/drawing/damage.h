#pragma once

#include <span>
#include <vector>

#include "engine/draw/draw_list.h"

namespace platform {

/// A rectangle of whole pixels, right and bottom excluded.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    long Area() const { return IsEmpty() ? 0 : long(right - left) * (bottom - top); }
    PixelBox Meet(const PixelBox& other) const;
    /// The smallest box that holds both.
    PixelBox Join(const PixelBox& other) const;
    bool Overlaps(const PixelBox& other) const { return !Meet(other).IsEmpty(); }

    bool operator==(const PixelBox&) const = default;
};

/// The pixels that an item may touch, given how much its picture can reach beyond its corners.
PixelBox BoxAround(const engine::Vec2* corners, int count, float reach);

/// The pixels of a clip, rounded as the painters round it.
PixelBox ClipBox(const engine::Rect& clip);

/// Where two draw lists give different pixels: around every item that is not in both, in the same
/// order among those that are. `boxes` hold where each item can touch.
std::vector<PixelBox> Changes(const engine::DrawList& before, std::span<const PixelBox> beforeBoxes,
                              const engine::DrawList& after, std::span<const PixelBox> afterBoxes);

/// Boxes that cover the same pixels, joined where painting the space between costs less than
/// painting one more box.
std::vector<PixelBox> Merged(std::vector<PixelBox> boxes);

}  // namespace platform
