/*
 * Solves the affine map from screen positions to texels out of three corners of a quad and their
 * texture coordinates. `Of` builds it, and the other functions read its `origin`, `perX` and
 * `perY`: `IsOneToOne` tests for a plain shift, and `PixelsWithin` inverts the map one axis at a
 * time.
 */
#include "platform/drawing/texel_map.h"

#include <glm/common.hpp>

#include <cmath>
#include <utility>

namespace platform {

using engine::Vec2;

std::optional<TexelMap> TexelMap::Of(const Corners& corners, const Corners& uv, Vec2 size,
                                     int first, int second, int third) {
    const Vec2 across = corners[second] - corners[first];
    const Vec2 down = corners[third] - corners[first];
    const float determinant = across.x * down.y - down.x * across.y;
    if (std::abs(determinant) < kTiny) return std::nullopt;
    // The half puts whole numbers on texel centres: over 4 texels, 0 becomes -0.5 and 1 becomes
    // 3.5.
    const auto texel = [&](int corner) { return glm::clamp(uv[corner], 0.F, 1.F) * size - 0.5F; };
    const Vec2 start = texel(first);
    const Vec2 alongAcross = texel(second) - start;
    const Vec2 alongDown = texel(third) - start;
    // The inverse of the matrix whose columns are `across` and `down`.
    const Vec2 inverseX = Vec2{down.y, -across.y} / determinant;
    const Vec2 inverseY = Vec2{-down.x, across.x} / determinant;
    TexelMap map;
    map.perX = alongAcross * inverseX.x + alongDown * inverseX.y;
    map.perY = alongAcross * inverseY.x + alongDown * inverseY.y;
    // Carried back from the first corner to position 0, so that `At` gives `start` at that corner.
    map.origin = start - map.perX * corners[first].x - map.perY * corners[first].y;
    return map;
}

bool TexelMap::IsOneToOne() const {
    const Vec2 offset = At(0.5F, 0.5F);
    // A shift by whole texels still passes.
    return glm::length(perX - Vec2{1, 0}) + glm::length(perY - Vec2{0, 1}) < kTiny &&
           glm::length(offset - glm::round(offset)) < 0.01F;
}

PixelBox PixelsWithin(const TexelMap& map, const PixelBox& texels) {
    if (texels.IsEmpty()) return {};
    const auto run = [](float origin, float per, float least, float most) {
        // The centres c with least <= origin + per * c <= most.
        float from = (least - origin) / per;
        float to = (most - origin) / per;
        // A mirrored axis has a negative `per`, which reverses the bounds.
        if (from > to) std::swap(from, to);
        // Centres from 2.5 to 5.5 give 2 and 6, the end being excluded.
        return std::pair{int(std::ceil(from - 0.5F)), int(std::floor(to - 0.5F)) + 1};
    };
    const auto [left, right] =
        run(map.origin.x, map.perX.x, float(texels.left), float(texels.right - 1));
    const auto [top, bottom] =
        run(map.origin.y, map.perY.y, float(texels.top), float(texels.bottom - 1));
    return {left, top, right, bottom};
}

}  // namespace platform
