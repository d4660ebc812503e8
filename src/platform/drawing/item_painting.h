#pragma once

#include "engine/draw/draw_list.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/pixel_frame.h"
#include "platform/drawing/placements.h"
#include "platform/drawing/quad_fitting.h"

// How each kind of item falls on the frame, and how its pixels are laid there: a plain colour is
// filled, a picture that lies on whole pixels is laid as it is, the side of a panel is resampled a
// line at a time, and anything else is resampled once for where it lies.

namespace platform {

/// An item's picture and the pixels that it may touch.
struct Look {
    /// Points into a cache of bitmaps (see texture_cache.h), and holds until its frame ends.
    const Bitmap* source = nullptr;
    PixelBox box;
    /// Where it hides all that lies below it.
    PixelBox opaque;
};

/// Of an item whose picture is `source`, or nothing for one that shows nothing. A quad's
/// placement is kept for another frame, although only a part of the window may be painted.
Look LookOf(const engine::DrawQuad& quad, const Bitmap* source, const PixelBox& screen,
            Placements& placements);
Look LookOf(const engine::DrawText& text, const Bitmap* line, const PixelBox& screen);

/// Where a line's bitmap lies on the frame.
Corners CornersOf(const engine::DrawText& text, const Bitmap& line);

/// Paints items on one frame.
class ItemPainter {
public:
    ItemPainter(const PixelFrame& frame, Placements& placements, Resampling resampling)
        : frame_(frame), placements_(placements), resampling_(resampling) {}

    /// Paints the pixels of the item that lie `within`.
    void Paint(const engine::DrawQuad& quad, const Bitmap& source, const PixelBox& within) const;
    void Paint(const engine::DrawText& text, const Bitmap& line, const PixelBox& within) const;

private:
    const PixelFrame& frame_;
    Placements& placements_;
    Resampling resampling_;
};

}  // namespace platform
