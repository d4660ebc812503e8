#include "platform/drawing/quad_fitting.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/ports/inter_fonts.h"

namespace platform {
namespace {

using engine::DrawQuad;
using engine::Vec2;

/// How far a point may lie from where it would lie exactly and still count as there: a part of a
/// sprite, or a texel. A quad is upright within ten times as far, in pixels.
constexpr float kLeeway = 0.001F;
/// Enlarging a picture this little blurs it less than shrinking the next one would.
constexpr float kSlack = 1.04F;

constexpr int Next(int corner) { return (corner + 1) % 4; }
constexpr int Previous(int corner) { return (corner + 3) % 4; }

Vec2 Side(const Corners& corners, int from) { return corners[Next(from)] - corners[from]; }

/// Screen pixels to one pixel of the picture. A whole sprite may be squeezed one way, as a card is
/// when it flips, and a slice may be stretched one way; either way the other direction decides.
float Enlargement(const Atlas::Picture& picture, const DrawQuad& quad) {
    const Vec2 size{picture.width, picture.height};
    float least = INFINITY;
    float most = 0;
    for (int side = 0; side < 4; ++side) {
        const float span = glm::length(Side(quad.uv, side) * size);
        if (span < kLeeway) continue;
        const float enlargement = glm::length(Side(quad.corners, side)) / span;
        least = std::min(least, enlargement);
        most = std::max(most, enlargement);
    }
    return IsWhole(quad) ? most : least;
}

}  // namespace

bool IsUpright(const DrawQuad& quad) {
    for (int side = 0; side < 4; ++side) {
        const Vec2 extent = glm::abs(Side(quad.corners, side));
        if (std::min(extent.x, extent.y) > 10 * kLeeway) return false;
    }
    return true;
}

bool IsWhole(const DrawQuad& quad) {
    for (int side = 0; side < 4; ++side) {
        if (std::abs(glm::length(Side(quad.uv, side)) - 1) > kLeeway) return false;
    }
    return true;
}

Corners SnappedCorners(const DrawQuad& quad) {
    // Off the half by a little, so that rounding errors cannot part two corners that should meet.
    const auto snap = [](Vec2 point) { return glm::floor(point + 0.52F); };
    const Vec2 first = quad.corners[0];
    // A picture keeps its size as it moves. Slices and plain fills must meet their neighbours.
    const bool keepsSize = quad.sprite && IsWhole(quad);
    Corners snapped = quad.corners;
    for (Vec2& corner : snapped)
        corner = keepsSize ? snap(first) + snap(corner - first) : snap(corner);
    return snapped;
}

PixelBox CoveredBy(const Corners& corners) {
    Vec2 min = corners[0];
    Vec2 max = corners[0];
    for (const Vec2& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    const PixelBox far = BoxAround(corners.data(), 4, 1);
    const auto edge = [](float value, int least, int most) {
        return std::clamp(int(std::ceil(value - 0.5F)), least, most);
    };
    return {edge(min.x, far.left, far.right), edge(min.y, far.top, far.bottom),
            edge(max.x, far.left, far.right), edge(max.y, far.top, far.bottom)};
}

const Atlas::Picture& BestPicture(const std::vector<Atlas::Picture>& pictures,
                                  const DrawQuad& quad) {
    const auto best = std::find_if(pictures.rbegin(), pictures.rend(), [&](const auto& picture) {
        return Enlargement(picture, quad) <= kSlack;
    });
    return best == pictures.rend() ? pictures.front() : *best;
}

Corners Grown(const Corners& values, const DrawQuad& quad, float pixels) {
    Corners grown = values;
    for (int corner = 0; corner < 4; ++corner) {
        for (const int neighbour : {Previous(corner), Next(corner)}) {
            const float length = glm::distance(quad.corners[corner], quad.corners[neighbour]);
            grown[corner] += (values[corner] - values[neighbour]) * pixels / std::max(length, 1.F);
        }
    }
    return grown;
}

Corners LineCorners(const engine::DrawText& text, engine::Vec2 size, float baseline) {
    const engine::Vec2 anchorInLine{text.align * size.x,
                                    baseline - InterFonts::kCapHeight * text.size / 2};
    const engine::Vec2 topLeftAtRest = glm::round(text.anchor - anchorInLine);
    Corners corners = kWholeTexture;
    for (engine::Vec2& corner : corners) {
        corner = text.anchor + (topLeftAtRest + corner * size - text.anchor) * text.stretch;
    }
    return corners;
}

}  // namespace platform
