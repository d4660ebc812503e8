#include "platform/drawing/slanted_quads.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <utility>

#include "platform/drawing/quad_fitting.h"
#include "platform/drawing/resampling.h"

namespace platform {
namespace {

using engine::Vec2;

/// Twice the area within the corners: above 0 where they turn clockwise on the screen, whose y
/// runs down.
float TwiceTheArea(const Corners& corners) {
    float area = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 a = corners[corner];
        const Vec2 b = corners[(corner + 1) % 4];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

/// A triangle as its pixels are found: those whose centres lie within it. A side that two
/// triangles share belongs to only one of them.
class Triangle {
public:
    Triangle(Vec2 a, Vec2 b, Vec2 c) {
        if (Side(a, b, c) < 0) std::swap(b, c);
        from_ = {a, b, c};
        to_ = {b, c, a};
        for (int edge = 0; edge < 3; ++edge) {
            const Vec2 way = to_[edge] - from_[edge];
            takesTies_[edge] = way.y > 0 || (way.y == 0 && way.x < 0);
        }
    }

    /// Calls `shade(x, y)` for each pixel of the box whose centre lies within.
    template <typename Shade>
    void ForEachPixel(const PixelBox& box, const Shade& shade) const {
        const PixelBox around = box.Meet(BoxAround(from_.data(), 3, 1));
        for (int y = around.top; y < around.bottom; ++y) {
            const float centreY = float(y) + 0.5F;
            const auto [least, most] = RunAt(centreY, around);
            for (int x = int(least); x < int(most); ++x) {
                if (Contains({float(x) + 0.5F, centreY})) shade(x, y);
            }
        }
    }

private:
    static float Side(Vec2 from, Vec2 to, Vec2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    }

    /// The run of centres within each side, widened by a pixel against rounding.
    std::pair<float, float> RunAt(float centreY, const PixelBox& around) const {
        float least = float(around.left);
        float most = float(around.right);
        for (int edge = 0; edge < 3; ++edge) {
            const float perX = -(to_[edge].y - from_[edge].y);
            const float at0 = Side(from_[edge], to_[edge], {0.5F, centreY});
            if (std::abs(perX) < kTiny) {
                if (at0 < 0) most = least;
            } else if (perX > 0) {
                least = std::max(least, std::floor(-at0 / perX) - 1);
            } else {
                most = std::min(most, std::ceil(-at0 / perX) + 2);
            }
        }
        return {least, most};
    }

    bool Contains(Vec2 centre) const {
        for (int edge = 0; edge < 3; ++edge) {
            const float value = Side(from_[edge], to_[edge], centre);
            if (!(value > 0 || (value == 0 && takesTies_[edge]))) return false;
        }
        return true;
    }

    std::array<Vec2, 3> from_, to_;
    bool takesTies_[3];
};

/// Of each pixel, how much lies within the quad, for an edge that fades over one pixel.
struct Coverage {
    explicit Coverage(const Corners& corners) {
        const float area = TwiceTheArea(corners);
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 way = corners[(corner + 1) % 4] - corners[corner];
            const Vec2 normal = Vec2{-way.y, way.x} / std::max(glm::length(way), kTiny);
            inwards[corner] = area > 0 ? normal : -normal;
            starts[corner] = corners[corner];
        }
    }

    Word At(Vec2 point) const {
        float nearest = INFINITY;
        for (int edge = 0; edge < 4; ++edge) {
            nearest = std::min(nearest, glm::dot(point - starts[edge], inwards[edge]));
        }
        return Word(std::lround(std::clamp(nearest + 0.5F, 0.F, 1.F) * 255));
    }

    std::array<Vec2, 4> starts, inwards;
};

bool IsParallelogram(const Corners& corners) {
    return glm::length(corners[0] + corners[2] - corners[1] - corners[3]) < 0.01F;
}

/// The pixels of row `y` whose centres lie within `reach`, whose corners turn as `sign` says.
std::pair<int, int> RunWithin(const Corners& reach, float sign, const PixelBox& area, int y) {
    const float centreY = float(y) + 0.5F;
    float least = float(area.left) + 0.5F;
    float most = float(area.right) - 0.5F;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 from = reach[corner];
        const Vec2 way = reach[(corner + 1) % 4] - from;
        // Within when `perX * x + rest` is not below 0.
        const float perX = -way.y * sign;
        const float rest = (way.x * (centreY - from.y) + way.y * from.x) * sign;
        if (std::abs(perX) < kTiny) {
            if (rest < 0) most = least - 1;
        } else if (perX > 0) {
            least = std::max(least, -rest / perX);
        } else {
            most = std::min(most, -rest / perX);
        }
    }
    return {std::max(area.left, int(std::ceil(least - 0.5F))),
            std::min(area.right, int(std::floor(most - 0.5F)) + 1)};
}

/// A card that is turned: one map for all of it, and runs of pixels along each row, with its edges
/// faded.
void Turn(const Bitmap& source, const TexelMap& map, const Corners& reach, const Coverage& edges,
          Bitmap& into) {
    const float sign = TwiceTheArea(reach) > 0 ? 1 : -1;
    for (int y = 0; y < into.height; ++y) {
        const auto [first, end] = RunWithin(reach, sign, {0, 0, into.width, into.height}, y);
        // From the row's start, so that a pixel's value does not depend on where a run begins.
        const Vec2 rowStart{0.5F, float(y) + 0.5F};
        const Vec2 texelAtStart = map.At(rowStart.x, rowStart.y);
        float distancesAtStart[4];
        for (int edge = 0; edge < 4; ++edge) {
            distancesAtStart[edge] =
                glm::dot(rowStart - edges.starts[edge], edges.inwards[edge]) + 0.5F;
        }
        Word* row = into.pixels.data() + std::ptrdiff_t(y) * into.width;
        for (int x = first; x < end; ++x) {
            const auto along = float(x);
            Word pixel = Premultiplied(Sample(source, texelAtStart + map.perX * along));
            float nearest = INFINITY;
            for (int edge = 0; edge < 4; ++edge) {
                nearest = std::min(nearest, distancesAtStart[edge] + edges.inwards[edge].x * along);
            }
            // Rounded to the nearest 255th, without a call into the maths library.
            const auto fading = [](float part) { return (Word(part * 510) + 1) >> 1; };
            if (nearest < 1) pixel = Scale(pixel, fading(std::max(nearest, 0.F)));
            row[x] = pixel;
        }
    }
}

}  // namespace

void ResampleSlanted(const engine::DrawQuad& quad, const Bitmap& source, Bitmap& into) {
    const bool isSoft = IsWhole(quad);
    const Corners reach = isSoft ? Grown(quad.corners, quad, 0.5F) : quad.corners;
    const Coverage edges{quad.corners};
    if (isSoft && IsParallelogram(quad.corners) && IsParallelogram(quad.uv)) {
        if (const auto map = TexelMap::Of(quad.corners, quad.uv, source.Size(), 0, 1, 2)) {
            Turn(source, *map, reach, edges, into);
        }
        return;
    }
    const PixelBox area{0, 0, into.width, into.height};
    const auto whole = [](Word pixel, Vec2 /*centre*/) { return pixel; };
    const auto faded = [&](Word pixel, Vec2 centre) { return Scale(pixel, edges.At(centre)); };
    for (const auto& [first, second, third] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
        const std::optional<TexelMap> map =
            TexelMap::Of(quad.corners, quad.uv, source.Size(), first, second, third);
        if (!map) continue;
        const Triangle triangle{reach[first], reach[second], reach[third]};
        if (isSoft) {
            triangle.ForEachPixel(area, Shader(into, source, *map, faded));
        } else {
            triangle.ForEachPixel(area, Shader(into, source, *map, whole));
        }
    }
}

}  // namespace platform
