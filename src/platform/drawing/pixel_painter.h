#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/drawing/damage.h"
#include "platform/drawing/image_source.h"
#include "platform/drawing/quad_fitting.h"
#include "platform/drawing/texture_cache.h"

namespace platform {

/// Pixels in memory as 0xAARRGGBB words, row by row from the top.
struct PixelFrame {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    /// Words from one row to the next.
    int stride = 0;
};

/// A picture as 0xAARRGGBB words, row by row: as it was read, or premultiplied once it has been
/// resampled for a place on the frame.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    engine::Vec2 size{0};
    /// For a line of text: pixels from the top.
    float baseline = 0;
    /// Tells this bitmap from any other that was ever made.
    std::uint64_t serial = 0;
    /// Whether every pixel is.
    bool isOpaque = false;
    /// A box of texels that are all opaque, and as large as a box of even margins can be.
    PixelBox opaque;
};

/// Paints draw lists on the processor, and of each list only the pixels that differ from the last.
class PixelPainter {
public:
    explicit PixelPainter(ImageSource& images) : images_(images) {}

    /// Paints the frame's changes since the last list, or all of it, and gives where it painted.
    std::vector<PixelBox> Paint(const engine::DrawList& list, const PixelFrame& frame,
                                bool isWhole);
    /// Frees most of what is kept for the pictures of the next frames, when none is coming soon,
    /// and lays out every line that may be shown after them.
    void Rest();

private:
    /// A sprite as it falls on the pixels, with its edges' coverage, so that a card at rest is
    /// not resampled whenever something near it changes.
    struct Placement {
        std::uint64_t serial;
        /// The corners, from the top left of the pixels that it covers, and then their points of
        /// the sprite.
        std::array<float, 16> shape;
        int width;
        int height;

        bool operator<(const Placement& other) const {
            return std::tie(serial, shape, width, height) <
                   std::tie(other.serial, other.shape, other.width, other.height);
        }
    };
    /// A sprite resampled for where it lies. One that is upright is resampled a block at a time,
    /// as its blocks come into sight.
    struct Placed {
        Bitmap bitmap;
        engine::Vec2 size{0};
        /// The quad from the top left of its pixels, and those pixels, for blocks yet to be made.
        engine::DrawQuad quad;
        PixelBox area;
        /// Empty when it was made whole.
        std::vector<bool> isMade;
        int blocksAcross = 0;
    };
    /// An item's picture and the pixels that it may touch.
    struct Look {
        const Bitmap* source = nullptr;
        PixelBox box;
        /// Where it hides all that lies below it.
        PixelBox opaque;
    };

    Look LookOf(const engine::DrawQuad& quad);
    Look LookOf(const engine::DrawText& text);
    /// Of a quad that is resampled for where it lies. Its box is empty when nothing shows.
    std::pair<Placement, PixelBox> PlacementOf(const engine::DrawQuad& quad, const Bitmap& source);
    void Paint(const engine::DrawQuad& quad, const Bitmap& source, const PixelBox& within);
    void Paint(const engine::DrawText& text, const Bitmap& line, const PixelBox& within);
    Placed Place(const engine::DrawQuad& onScreen, const Bitmap& source, const PixelBox& pixels);
    /// Pixels in memory that a dropped placement held, if one held enough: cleared, or else as
    /// they were wherever that memory held them.
    std::vector<std::uint32_t> PixelsFor(std::size_t count, bool isCleared);
    /// Resamples the blocks of a placement that meet `part`, in pixels from its top left.
    void MakeBlocks(Placed& placed, const Bitmap& source, const PixelBox& part) const;
    /// Calls `resample` with the area, or with bands of its rows on several threads at once.
    template <typename Resample>
    void ForEachBand(const PixelBox& area, const Resample& resample) const;

    const Bitmap* BitmapOf(const engine::DrawQuad& quad);
    const Bitmap& BitmapOf(const engine::DrawText& text);
    Corners CornersOf(const engine::DrawText& text, const Bitmap& line) const;
    Bitmap MakeBitmap(const Image& image);
    /// Has the pictures that may be shown soon decoded meanwhile, if they are not at hand, and
    /// lays out their lines until then.
    void ReadAhead(const std::vector<engine::DrawItem>& items,
                   std::chrono::steady_clock::time_point linesUntil);
    /// Keeps the lines that may be shown soon, and lays out those that are not at hand until then.
    void LayOutAhead(const std::vector<engine::DrawItem>& items,
                     std::chrono::steady_clock::time_point until);

    ImageSource& images_;
    PixelFrame frame_;
    PixelBox screen_;
    engine::DrawList shown_;
    std::vector<PixelBox> shownBoxes_;
    TextureCache<const Atlas::Picture*, Bitmap> pictures_;
    TextureCache<Line, Bitmap> lines_;
    TextureCache<Placement, Placed> placed_;
    /// The pixels of the placements that the last frame dropped, for the next frame's: a new
    /// block of memory costs a fault for each of its pages.
    std::vector<std::vector<std::uint32_t>> freedPixels_;
    std::uint64_t lastSerial_ = 0;
    /// Whether the frame that is being painted is painted whole.
    bool isWhole_ = false;
};

}  // namespace platform
