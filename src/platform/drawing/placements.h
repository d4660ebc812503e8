#pragma once

#include <array>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/texture_cache.h"

namespace platform {

/// A sprite as it falls on the pixels, with its edges' coverage, so that a card at rest is not
/// resampled whenever something near it changes.
struct Placement {
    std::uint64_t serial;
    /// The corners, from the top left of the pixels that it covers, and then their points of the
    /// sprite.
    std::array<float, 16> shape;
    int width;
    int height;

    bool operator<(const Placement& other) const {
        return std::tie(serial, shape, width, height) <
               std::tie(other.serial, other.shape, other.width, other.height);
    }
};

/// A quad that is resampled for where it lies, and the pixels that it may touch: none when
/// nothing shows. `screen` is the frame's.
std::pair<Placement, PixelBox> PlacementOf(const engine::DrawQuad& quad, const Bitmap& source,
                                           const PixelBox& screen);

/// The quad as it lies on pixels whose top left is `box`'s. An upright one is snapped first, where
/// it lies, since snapping is not quite the same a whole pixel away.
engine::DrawQuad FromTopLeftOf(engine::DrawQuad quad, const PixelBox& box);

/// How a frame resamples an upright sprite that it places: a frame that changes in part resamples
/// the blocks that come into sight, and one painted whole all of it, on several threads.
enum class Resampling { BlocksInSight, WholeInBands };

/// The sprites resampled for where they lie, kept while they lie there.
class Placements {
public:
    /// Keeps this one for another frame, if it is there.
    void Touch(const Placement& placement) { placed_.Touch(placement); }
    /// The quad resampled for its place, of which at least the pixels `within` are made. `area` is
    /// where the placement lies.
    const Bitmap& Resampled(const Placement& placement, const engine::DrawQuad& quad,
                            const Bitmap& source, const PixelBox& area, const PixelBox& within,
                            Resampling resampling);
    void EndFrame(float screenful);
    /// Frees most of what is kept, when no frame is coming soon.
    void Rest(float screenful);

private:
    /// A sprite resampled for where it lies. One that is upright is resampled a block at a time,
    /// as its blocks come into sight.
    struct Placed {
        engine::Vec2 Size() const { return bitmap.Size(); }

        Bitmap bitmap;
        /// The quad from the top left of its pixels, and those pixels, for blocks yet to be made.
        engine::DrawQuad quad;
        PixelBox area;
        /// Empty when it was made whole.
        std::vector<bool> isMade;
        int blocksAcross = 0;
    };

    Placed Place(const engine::DrawQuad& onScreen, const Bitmap& source, const PixelBox& pixels,
                 Resampling resampling);
    static void PlaceUpright(Placed& placed, const Bitmap& source, Resampling resampling);
    /// Pixels in memory that a dropped placement held, if one held enough: cleared, or else as
    /// they were wherever that memory held them.
    std::vector<std::uint32_t> PixelsFor(std::size_t count, bool isCleared);
    /// Resamples the blocks of a placement that meet `part`, in pixels from its top left.
    static void MakeBlocks(Placed& placed, const Bitmap& source, const PixelBox& part);

    TextureCache<Placement, Placed> placed_;
    /// The pixels of the placements that the last frame dropped, for the next frame's: a new
    /// block of memory costs a fault for each of its pages.
    std::vector<std::vector<std::uint32_t>> freedPixels_;
};

}  // namespace platform
