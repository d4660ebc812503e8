#pragma once

#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/drawing/bitmap_cache.h"
#include "platform/drawing/damage.h"
#include "platform/drawing/image_source.h"
#include "platform/drawing/pixel_frame.h"
#include "platform/drawing/placements.h"

namespace platform {

/// Paints draw lists on the processor, and of each list only the pixels that differ from the last.
///
/// A frame, from its draw list to the boxes that it changed, in `PixelPainter::Paint`:
/// 1. `bitmap_cache.h` claims each item's picture or line, decoded (on the reader thread of
///    `picture_reader.cpp`, when it was asked for ahead) and kept while it is shown;
/// 2. `item_painting.cpp` gives each item's look: the pixels that it may touch, and those it hides;
/// 3. `damage.cpp` compares the list with the last: the boxes whose pixels change;
/// 4. `cover.h` cuts each box into tiles, each painted from the highest item that hides all of it,
///    and of the items above it only the parts that those above them leave in sight;
/// 5. `item_painting.cpp` paints such a part: fills a colour, lays a picture that lies on whole
///    pixels or the side of a panel a line at a time, or else
/// 6. `placements.cpp` resamples a sprite once for where it lies (`quad_fitting.cpp` snaps it to
///    the pixels) and keeps it while it lies there: upright in `resampling.h`, as its blocks come
///    into sight, or whole in bands on several threads for a frame painted whole; turned in
///    `slanted_quads.cpp`, with its sides faded; `texel_map.h` says where each pixel falls in it;
/// 7. `blending.h` lays pixels over those below, and `blending_sse2.h` four at once, as
///    `chosen_blends.h` picks;
/// 8. `bitmap_cache.h` then has what the list may show soon read ahead.
class PixelPainter {
public:
    explicit PixelPainter(ImageSource& images) : bitmaps_(images) {}

    /// Paints the frame's changes since the last list, or all of it, and gives where it painted.
    std::vector<PixelBox> Paint(const engine::DrawList& list, const PixelFrame& frame,
                                bool isWhole);
    /// Frees most of what is kept for the pictures of the next frames, when none is coming soon,
    /// and lays out every line that may be shown after them.
    void Rest();

private:
    BitmapCache bitmaps_;
    Placements placements_;
    engine::DrawList shown_;
    std::vector<PixelBox> shownBoxes_;
    /// The pixels of the last frame painted.
    PixelBox shownScreen_;
};

}  // namespace platform
