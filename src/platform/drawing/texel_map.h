#pragma once

#include <glm/geometric.hpp>

#include <cmath>
#include <optional>

#include "platform/drawing/damage.h"
#include "platform/drawing/quad_fitting.h"

namespace platform {

/// Less than this counts as none in the painter's sums of pixels and texels, as a map's texels a
/// pixel or the area of a triangle.
inline constexpr float kTiny = 1e-4F;

/// Where in a bitmap the centre of each pixel falls, in texels from the centre of the first.
struct TexelMap {
    /// Null when the triangle has no area.
    static std::optional<TexelMap> Of(const Corners& corners, const Corners& uv, engine::Vec2 size,
                                      int first, int second, int third);

    engine::Vec2 At(float x, float y) const { return origin + perX * x + perY * y; }
    bool IsConstant() const { return glm::length(perX) + glm::length(perY) < kTiny; }
    /// Whether each pixel shows one texel, whole.
    bool IsOneToOne() const;

    engine::Vec2 origin, perX, perY;
};

/// Whether a map keeps across and down apart, so that each column of pixels has its own column of
/// texels, and each row its row.
inline bool KeepsAxesApart(const TexelMap& map) {
    return std::abs(map.perX.y) < kTiny && std::abs(map.perY.x) < kTiny;
}

/// Whether it turns the picture a quarter, so that each column of pixels takes a row of texels.
inline bool SwapsAxes(const TexelMap& map) {
    return std::abs(map.perX.x) < kTiny && std::abs(map.perY.y) < kTiny;
}

// A side of a panel stretches one line of texels, so that its pixels are alike along it: along
// each row, or down each column. These hold for a map that keeps the axes apart or swaps them.
inline bool AreColumnsAlike(const TexelMap& map) {
    return (KeepsAxesApart(map) ? map.perX.x : map.perX.y) == 0;
}
inline bool AreRowsAlike(const TexelMap& map) {
    return (KeepsAxesApart(map) ? map.perY.y : map.perY.x) == 0;
}

/// The pixels whose samples all come from within a box of texels, for a map that keeps the axes
/// apart and takes a texel from each column and each row (so that neither `perX.x` nor `perY.y` is
/// 0).
PixelBox PixelsWithin(const TexelMap& map, const PixelBox& texels);

}  // namespace platform
