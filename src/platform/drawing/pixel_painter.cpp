/*
 * Works out each item's look, compares the list and the looks' boxes with those kept from the last
 * call, and repaints the boxes that differ, or the whole screen when told to. Sources, looks,
 * boxes and list items share one index. The painting runs inside the bitmap cache's callback,
 * which hands over the sources; the list, its boxes and the screen are stored afterwards, for the
 * next comparison and for Rest.
 */
#include "platform/drawing/pixel_painter.h"

#include <algorithm>
#include <chrono>

#include "platform/drawing/chosen_blends.h"
#include "platform/drawing/cover.h"
#include "platform/drawing/item_painting.h"

namespace platform {
namespace {

/// Lines that may be shown soon are laid out while the painting of a frame has taken less than
/// this, and at rest.
constexpr std::chrono::microseconds kLinesAheadWithin{4000};

/// A call for each kind of draw item, which `std::visit` picks by the item's kind.
template <typename... Calls>
struct Overloaded : Calls... {
    using Calls::operator()...;
};
template <typename... Calls>
Overloaded(Calls...) -> Overloaded<Calls...>;

std::vector<Look> LooksOf(const engine::DrawList& list, const BitmapCache::Sources& sources,
                          const PixelBox& screen, Placements& placements) {
    std::vector<Look> looks;
    looks.reserve(list.items.size());
    for (std::size_t item = 0; item < list.items.size(); ++item) {
        const Bitmap* source = sources[item];
        looks.push_back(std::visit(
            Overloaded{
                [&](const engine::DrawQuad& quad) {
                    return LookOf(quad, source, screen, placements);
                },
                [&](const engine::DrawText& text) { return LookOf(text, source, screen); },
            },
            list.items[item]));
    }
    return looks;
}

/// Paints a box of the frame from the items that reach into it.
void PaintChange(const PixelBox& change, const engine::DrawList& list,
                 const std::vector<Look>& looks, const ItemPainter& items,
                 const PixelFrame& frame) {
    std::vector<Reaching> reaching;
    for (std::size_t item = 0; item < looks.size(); ++item) {
        const Look& look = looks[item];
        // Items without a source stop here, so the painting below can dereference it. Each entry
        // keeps its index in the list, as the skipped ones leave gaps.
        if (look.source && !change.Meet(look.box).IsEmpty()) {
            reaching.push_back({item, look.box, look.opaque});
        }
    }
    ForEachPartInSight(
        change, reaching,
        [&](const PixelBox& tile) { blends::Fill(frame, tile, Opaque(list.background)); },
        [&](std::size_t item, const PixelBox& part) {
            std::visit([&](const auto& shape) { items.Paint(shape, *looks[item].source, part); },
                       list.items[item]);
        });
}

}  // namespace

// Unless `isWhole` is set, the frame must still hold what the last call painted, since pixels
// outside the changed boxes are left alone.
std::vector<PixelBox> PixelPainter::Paint(const engine::DrawList& list, const PixelFrame& frame,
                                          bool isWhole) {
    // Taken first, so that painting uses up the time for lines ahead: after 3 ms of it, 1 ms of
    // the 4 is left.
    const auto start = std::chrono::steady_clock::now();
    const PixelBox screen{0, 0, frame.width, frame.height};
    std::vector<PixelBox> boxes;
    std::vector<PixelBox> changes;
    bitmaps_.ClaimThenReadAhead(
        list, start + kLinesAheadWithin, [&](const BitmapCache::Sources& sources) {
            const std::vector<Look> looks = LooksOf(list, sources, screen, placements_);
            boxes.resize(looks.size());
            std::transform(looks.begin(), looks.end(), boxes.begin(),
                           [](const Look& look) { return look.box; });
            changes = isWhole ? std::vector{screen} : Changes(shown_, shownBoxes_, list, boxes);
            const ItemPainter items{frame, placements_,
                                    isWhole ? Resampling::WholeInBands : Resampling::BlocksInSight};
            for (PixelBox& change : changes) {
                // Cut in place, so that the returned boxes are cut too: on a frame 800 wide, one
                // from 790 to 810 ends at 800, and one beyond the edge becomes empty and is erased
                // below.
                change = change.Meet(screen);
                PaintChange(change, list, looks, items, frame);
            }
        });
    std::erase_if(changes, [](const PixelBox& box) { return box.IsEmpty(); });
    shown_ = list;
    shownBoxes_ = std::move(boxes);
    shownScreen_ = screen;

    // Converted before multiplying, so that the product cannot overflow an int.
    const float screenful = float(frame.width) * float(frame.height);
    bitmaps_.EndFrame(screenful);
    placements_.EndFrame(screenful);
    return changes;
}

void PixelPainter::Rest() {
    bitmaps_.LayOutAhead(shown_.ahead);
    // Trims to 0.06 of the last frame's area: 124,416 pixels for 1920 by 1080.
    placements_.Rest(float(shownScreen_.Area()));
}

}  // namespace platform
