#pragma once

#include <array>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/drawing/damage.h"
#include "platform/pictures/atlas.h"

// How a quad meets the pixel grid.

namespace platform {

using Corners = std::array<engine::Vec2, 4>;

/// The points of a whole texture at a quad's corners.
inline constexpr Corners kWholeTexture{engine::Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}};

/// Whether the quad's sides run along the screen's.
bool IsUpright(const engine::DrawQuad& quad);

/// Whether it shows all of its sprite, rather than a slice that other quads adjoin.
bool IsWhole(const engine::DrawQuad& quad);

/// An upright quad's corners moved onto whole pixels, where a picture is sharpest.
Corners SnappedCorners(const engine::DrawQuad& quad);

/// Where a laid-out line of `size` pixels, with its baseline so far from its top, lies for `text`:
/// on whole pixels at rest, and stretched about its anchor while it is animated.
Corners LineCorners(const engine::DrawText& text, engine::Vec2 size, float baseline);

/// The pixels whose centres an upright quad covers.
PixelBox CoveredBy(const Corners& corners);

/// The smallest of a sprite's pictures that has all the detail that the quad can show.
const Atlas::Picture& BestPicture(const std::vector<Atlas::Picture>& pictures,
                                  const engine::DrawQuad& quad);

/// Values at a whole quad's corners (places, or points of its sprite), for when each of its sides
/// has moved outwards by `pixels`.
Corners Grown(const Corners& values, const engine::DrawQuad& quad, float pixels);

}  // namespace platform
