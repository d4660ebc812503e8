#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/draw/font_weight.h"
#include "engine/draw/sprite.h"

namespace engine {

// Everything here is in window pixels, from the top left corner with y downwards.

/// Two triangles (corners 0 1 2 and 0 2 3) of a tinted sprite, or of plain colour without one.
struct DrawQuad {
    Sprite sprite;
    std::array<Vec2, 4> corners;
    /// The point of the sprite at each corner: (0, 0) is its top left, (1, 1) its bottom right.
    std::array<Vec2, 4> uv;
    Color color;
    Rect clip;

    bool operator==(const DrawQuad&) const = default;
};

/// One upright line of UTF-8 text.
struct DrawText {
    std::string text;
    FontWeight weight = FontWeight::Regular;
    /// The size of the em when the text is at rest.
    float size = 0;
    /// A passing stretch about `anchor` while the text is animated, which is not worth new glyphs.
    Vec2 stretch{1};
    /// A point on the line's middle, which is half way up a capital letter.
    Vec2 anchor{0};
    /// Where along the line `anchor` lies: 0 at its left end, 0.5 in its centre, 1 at its right.
    float align = 0;
    Color color;
    Rect clip;

    bool operator==(const DrawText&) const = default;
};

using DrawItem = std::variant<DrawQuad, DrawText>;

/// One frame's picture, back to front.
struct DrawList {
    Vec2 screenSize{0};
    /// Pixels to a canvas unit: how large a sprite is drawn at its natural size.
    float pixelsPerUnit = 1;
    Color background;
    std::vector<DrawItem> items;
    /// Not drawn, but likely to be soon, as the face of a card that lies face down or a pop-up that
    /// is yet to open: their pictures and lines are best made before they are needed.
    std::vector<DrawItem> ahead;

    bool operator==(const DrawList&) const = default;
};

}  // namespace engine
