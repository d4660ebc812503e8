/*
 * Works out which pixels an item may touch and which it hides, then lays its pixels on the frame
 * row by row. LookOf gives the box, and Paint takes a part of it and picks the least work that the
 * mapping from pixels to texels allows: a fill, a direct copy, one repeated row or column, or a
 * full resampling. Source bitmaps hold straight alpha and resampled pixels are premultiplied,
 * which is what the flag of Lay and of blends::Layer tells apart. Quads that need full resampling
 * share their results through the placements, while stretched text is resampled again on each
 * call.
 */
#include "platform/drawing/item_painting.h"

#include <glm/common.hpp>

#include <vector>

#include "platform/drawing/bitmap_cache.h"
#include "platform/drawing/chosen_blends.h"
#include "platform/drawing/resampling.h"
#include "platform/ports/inter_fonts.h"

namespace platform {
namespace {

using engine::Vec2;

/// Lays a bitmap whose first texel is at `origin`.
template <bool isStraight>
void Lay(const PixelFrame& frame, const Bitmap& bitmap, int originX, int originY,
         const PixelBox& box, const Tint& tint) {
    // Cut to the bitmap's own extent, so that no texel is read outside it. With the origin at 10,
    // a width of 4 and a box from 8 to 12, the pixels 10 and 11 are laid, from texel 0 on.
    const PixelBox inside =
        box.Meet({originX, originY, originX + bitmap.width, originY + bitmap.height});
    const blends::Layer<isStraight> layer{tint, bitmap.isOpaque};
    for (int y = inside.top; y < inside.bottom; ++y) {
        const Word* texels = bitmap.pixels.data() + std::ptrdiff_t(y - originY) * bitmap.width +
                             (inside.left - originX);
        layer(Row(frame, y), texels, inside.left, inside.right);
    }
}

/// Lays a quad whose pixels are alike along each row, or whose rows are all alike, without keeping
/// it resampled: one column or row of it is resampled, and laid as often as it repeats. `map` is
/// from the top left of `area`, as a placement's is, so that the pixels are the same.
void LayAlike(const PixelFrame& frame, const Bitmap& source, const TexelMap& map,
              const PixelBox& area, const PixelBox& within, const Tint& tint) {
    // The part as seen from the top left of the area: with the area at 100, pixels 130 to 150
    // become 30 to 50.
    const PixelBox part{within.left - area.left, within.top - area.top, within.right - area.left,
                        within.bottom - area.top};
    // Each pixel of the one column becomes a fill one row high, across the whole width of the
    // part.
    if (AreColumnsAlike(map)) {
        ResampleApart(
            source, map, {part.left, part.top, part.left + 1, part.bottom},
            [&](int /*x*/, int y, Word pixel) {
                const int top = area.top + y;
                // A premultiplied zero is wholly transparent and would change nothing.
                if (pixel != 0) {
                    blends::Fill(frame, {within.left, top, within.right, top + 1}, tint.Of(pixel));
                }
            });
        return;
    }
    // Kept between calls to spare an allocation. Old pixels stay in it after the resize, so the
    // resampling has to write each one before the row is laid.
    thread_local std::vector<Word> line;
    line.resize(std::size_t(part.right - part.left));
    ResampleApart(source, map, {part.left, part.top, part.right, part.top + 1},
                  [&](int x, int /*y*/, Word pixel) { line[std::size_t(x - part.left)] = pixel; });
    const blends::Layer<false> layer{tint, false};
    for (int y = within.top; y < within.bottom; ++y) {
        layer(Row(frame, y), line.data(), within.left, within.right);
    }
}

}  // namespace

Look LookOf(const engine::DrawQuad& quad, const Bitmap* source, const PixelBox& screen,
            Placements& placements) {
    if (!source || source->pixels.empty()) return {};
    // The placement's own pixels, so that what is painted of it lies within its blocks.
    const auto [placement, box] = PlacementOf(quad, *source, screen);
    // An empty box has nothing worth keeping for another frame.
    if (!box.IsEmpty()) placements.Touch(placement);
    if (!IsUpright(quad)) return {source, box};
    const Corners corners = SnappedCorners(quad);
    const std::optional<TexelMap> map = TexelMap::Of(corners, quad.uv, source->Size(), 0, 1, 2);
    // A tint that is not fully opaque lets what lies below show through, so nothing is claimed as
    // hidden.
    if (!map || Tint{quad.color}.alpha != 255) return {source, box};
    // The whole quad shows one point of its source, so the alpha of that one sample, in the top
    // byte, decides for the entire box.
    if (map->IsConstant()) {
        const Vec2 middle = (corners[0] + corners[2]) / 2.F;
        const bool isOpaque = Sample(*source, map->At(middle.x, middle.y)) >> 24 == 255;
        return {source, box, isOpaque ? box : PixelBox{}};
    }
    // The opaque part of the source is carried over only when each axis of the frame runs along
    // the same axis of the texture and really advances along it. Claiming too little merely costs
    // some painting, while claiming too much would leave out things that can be seen.
    if (!KeepsAxesApart(*map) || std::abs(map->perX.x) < kTiny || std::abs(map->perY.y) < kTiny) {
        return {source, box};
    }
    return {source, box, box.Meet(PixelsWithin(*map, source->opaque))};
}

Look LookOf(const engine::DrawText& text, const Bitmap* line, const PixelBox& screen) {
    if (!line || line->pixels.empty()) return {};
    // The opaque box stays empty, so text never hides what is below it.
    return {line, ClipBox(text.clip).Meet(screen).Meet(CoveredBy(CornersOf(text, *line)))};
}

Corners CornersOf(const engine::DrawText& text, const Bitmap& line) {
    return LineCorners(text, line.Size(), line.baseline);
}

void ItemPainter::Paint(const engine::DrawQuad& quad, const Bitmap& source,
                        const PixelBox& within) const {
    const Tint tint{quad.color};
    if (IsUpright(quad)) {
        const Corners corners = SnappedCorners(quad);
        const std::optional<TexelMap> map = TexelMap::Of(corners, quad.uv, source.Size(), 0, 1, 2);
        if (!map) return;
        // The white bitmap is recognised by its address, not its pixels. Either way one sample
        // from the middle gives the colour of every pixel.
        if (&source == &kWhite || map->IsConstant()) {
            const Vec2 middle = (corners[0] + corners[2]) / 2.F;
            const Word pixel = Premultiplied(Sample(source, map->At(middle.x, middle.y)));
            blends::Fill(frame_, within, tint.Of(pixel));
            return;
        }
        if (map->IsOneToOne()) {
            // This is the texel under the centre of the frame's first pixel. If it rounds to -40,
            // the bitmap starts at pixel 40, hence the change of sign.
            const Vec2 first = glm::round(map->At(0.5F, 0.5F));
            Lay<true>(frame_, source, -int(first.x), -int(first.y), within, tint);
            return;
        }
    }
    // Anything else is resampled once for where it lies, and kept while it stays there.
    const PixelBox screen{0, 0, frame_.width, frame_.height};
    // Found with the whole frame as the screen, not just the part to paint, so the placement does
    // not vary with what is repainted.
    const auto [placement, area] = PlacementOf(quad, source, screen);
    if (area.IsEmpty()) return;
    if (IsUpright(quad)) {
        const engine::DrawQuad local = FromTopLeftOf(quad, area);
        const std::optional<TexelMap> map =
            TexelMap::Of(SnappedCorners(local), local.uv, source.Size(), 0, 1, 2);
        // If one direction of the frame does not change the texel, a single row or column holds
        // all there is, and keeping the full area would waste memory.
        if (map && (KeepsAxesApart(*map) || SwapsAxes(*map)) &&
            (AreColumnsAlike(*map) || AreRowsAlike(*map))) {
            LayAlike(frame_, source, *map, area, within, tint);
            return;
        }
    }
    // The result is laid out from the top left of the area, although only the pixels within are
    // asked for here.
    const Bitmap& placed =
        placements_.Resampled(placement, quad, source, area, within, resampling_);
    Lay<false>(frame_, placed, area.left, area.top, within, tint);
}

void ItemPainter::Paint(const engine::DrawText& text, const Bitmap& line,
                        const PixelBox& within) const {
    const Tint tint{text.color};
    const Corners corners = CornersOf(text, line);
    // Text always shows its whole bitmap, so the corners alone decide the map.
    const std::optional<TexelMap> map = TexelMap::Of(corners, kWholeTexture, line.Size(), 0, 1, 2);
    if (!map) return;
    if (map->IsOneToOne()) {
        const Vec2 first = glm::round(map->At(0.5F, 0.5F));
        Lay<true>(frame_, line, -int(first.x), -int(first.y), within, tint);
        return;
    }
    // A passing stretch, which is not worth keeping beyond the part that is laid.
    if (KeepsAxesApart(*map) || SwapsAxes(*map)) {
        const auto width = std::ptrdiff_t(within.right - within.left);
        thread_local std::vector<Word> part;
        // Row after row of the part, with no gaps. The resampling counts in frame pixels here, so
        // the callback takes off the part's corner.
        part.resize(std::size_t(width * (within.bottom - within.top)));
        ResampleApart(line, *map, within, [&](int x, int y, Word pixel) {
            part[std::size_t((y - within.top) * width + (x - within.left))] = pixel;
        });
        const blends::Layer<false> layer{tint, false};
        for (int y = within.top; y < within.bottom; ++y) {
            layer(Row(frame_, y), part.data() + (y - within.top) * width, within.left,
                  within.right);
        }
        return;
    }
    // What is left is slanted text, sampled pixel by pixel at the pixel centres, hence the halves.
    // Texels without alpha are skipped before the costlier blend.
    for (int y = within.top; y < within.bottom; ++y) {
        Word* row = Row(frame_, y);
        for (int x = within.left; x < within.right; ++x) {
            const Word texel = Sample(line, map->At(float(x) + 0.5F, float(y) + 0.5F));
            if (texel >> 24 != 0) row[x] = Over(row[x], tint.Of(Premultiplied(texel)));
        }
    }
}

}  // namespace platform
