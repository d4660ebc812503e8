#include "platform/drawing/placements.h"

#include <algorithm>
#include <future>

#include "platform/drawing/quad_fitting.h"
#include "platform/drawing/resampling.h"
#include "platform/drawing/slanted_quads.h"

namespace platform {
namespace {

using engine::Vec2;

/// While cards move: those dealt to one seat pass through the same sizes, a whole pixel apart.
constexpr float kSparePlacements = 0.6F;
constexpr float kSparePlacementsAtRest = 0.06F;
/// A picture that is resampled for a frame painted whole, as the table's felt is when the window
/// opens, is shared among threads from this many pixels.
constexpr std::size_t kPixelsToShare = 256 * 1024;
/// The side of the squares in which an upright sprite is resampled as they come into sight.
constexpr int kBlock = 32;

/// Calls `resample` with the area, or with bands of its rows on several threads at once.
template <typename Resample>
void ForEachBand(const PixelBox& area, const Resample& resample) {
    const int height = area.bottom - area.top;
    if (std::size_t(area.right - area.left) * height < kPixelsToShare) return resample(area);
    // Each pixel is worked out from its own place alone, so bands of rows can be done side by side.
    constexpr int kThreads = 3;
    const int rowsEach = (height + kThreads - 1) / kThreads;
    const auto band = [&](int index) {
        const int top = area.top + index * rowsEach;
        return PixelBox{area.left, top, area.right, std::min(area.bottom, top + rowsEach)};
    };
    std::array<std::future<void>, kThreads - 1> helpers;
    for (int index = 1; index < kThreads; ++index) {
        helpers[index - 1] = std::async(std::launch::async, [&, index] { resample(band(index)); });
    }
    resample(band(0));
    for (auto& helper : helpers) helper.get();
}

}  // namespace

std::pair<Placement, PixelBox> PlacementOf(const engine::DrawQuad& quad, const Bitmap& source,
                                           const PixelBox& screen) {
    const PixelBox clip = ClipBox(quad.clip).Meet(screen);
    const bool isUpright = IsUpright(quad);
    const Corners corners = isUpright ? SnappedCorners(quad) : quad.corners;
    PixelBox area;
    if (isUpright) {
        area = clip.Meet(CoveredBy(corners));
    } else {
        const Corners reach = IsWhole(quad) ? Grown(quad.corners, quad, 0.5F) : corners;
        area = clip.Meet(BoxAround(reach.data(), 4, 1));
    }
    Placement placement{source.serial, {}, area.right - area.left, area.bottom - area.top};
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 place = corners[corner] - Vec2{area.left, area.top};
        placement.shape[2 * corner] = place.x;
        placement.shape[2 * corner + 1] = place.y;
        placement.shape[8 + 2 * corner] = quad.uv[corner].x;
        placement.shape[9 + 2 * corner] = quad.uv[corner].y;
    }
    return {placement, area};
}

engine::DrawQuad FromTopLeftOf(engine::DrawQuad quad, const PixelBox& box) {
    const Vec2 topLeft{float(box.left), float(box.top)};
    if (IsUpright(quad)) quad.corners = SnappedCorners(quad);
    for (Vec2& corner : quad.corners) corner -= topLeft;
    quad.clip.min -= topLeft;
    quad.clip.max -= topLeft;
    return quad;
}

const Bitmap& Placements::Resampled(const Placement& placement, const engine::DrawQuad& quad,
                                    const Bitmap& source, const PixelBox& area,
                                    const PixelBox& within, Resampling resampling) {
    Placed& placed = placed_.Get(placement, [&] { return Place(quad, source, area, resampling); });
    MakeBlocks(placed, source,
               {within.left - area.left, within.top - area.top, within.right - area.left,
                within.bottom - area.top});
    return placed.bitmap;
}

void Placements::EndFrame(float screenful) {
    freedPixels_.clear();
    placed_.EndFrame(kSparePlacements * screenful, [this](Placed&& dropped) {
        freedPixels_.push_back(std::move(dropped.bitmap.pixels));
    });
}

void Placements::Rest(float screenful) {
    placed_.Trim(kSparePlacementsAtRest * screenful, [](Placed&& /*dropped*/) {});
    freedPixels_ = {};
}

// Worked out from the top left of its pixels, a placement is the same wherever it is used.
Placements::Placed Placements::Place(const engine::DrawQuad& onScreen, const Bitmap& source,
                                     const PixelBox& pixels, Resampling resampling) {
    const int width = pixels.right - pixels.left;
    const int height = pixels.bottom - pixels.top;
    Placed placed{.quad = FromTopLeftOf(onScreen, pixels), .area = {0, 0, width, height}};
    Bitmap& bitmap = placed.bitmap;
    bitmap.width = width;
    bitmap.height = height;
    // An upright quad's resampling sets every pixel before any is laid, and a slanted one leaves
    // the pixels beyond its sides clear.
    const bool isUpright = IsUpright(placed.quad);
    bitmap.pixels = PixelsFor(std::size_t(bitmap.width) * bitmap.height, !isUpright);
    if (isUpright) {
        PlaceUpright(placed, source, resampling);
    } else {
        ResampleSlanted(placed.quad, source, bitmap);
    }
    return placed;
}

void Placements::PlaceUpright(Placed& placed, const Bitmap& source, Resampling resampling) {
    const engine::DrawQuad& quad = placed.quad;
    Bitmap& bitmap = placed.bitmap;
    const std::optional<TexelMap> map =
        TexelMap::Of(SnappedCorners(quad), quad.uv, source.Size(), 0, 1, 2);
    if (!map) {
        std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), 0);
        return;
    }
    // Opaque texels mix to opaque pixels, so that the table's felt is copied.
    bitmap.isOpaque = source.isOpaque;
    if (!KeepsAxesApart(*map) && !SwapsAxes(*map)) {
        const auto write =
            Shader(bitmap, source, *map, [](Word pixel, Vec2 /*centre*/) { return pixel; });
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) write(x, y);
        }
        return;
    }
    // Of the cards in a hand, most of each lies under the next. A frame painted whole shares the
    // work among threads instead.
    if (resampling == Resampling::BlocksInSight) {
        placed.blocksAcross = (bitmap.width + kBlock - 1) / kBlock;
        placed.isMade.assign(
            std::size_t(placed.blocksAcross) * ((bitmap.height + kBlock - 1) / kBlock), false);
        return;
    }
    ForEachBand(placed.area, [&](const PixelBox& rows) {
        ResampleApart(source, *map, rows, [&](int x, int y, Word pixel) {
            bitmap.pixels[std::size_t(y) * bitmap.width + x] = pixel;
        });
    });
}

std::vector<std::uint32_t> Placements::PixelsFor(std::size_t count, bool isCleared) {
    auto best = freedPixels_.end();
    for (auto freed = freedPixels_.begin(); freed != freedPixels_.end(); ++freed) {
        const bool isBetter = best == freedPixels_.end() || freed->capacity() < best->capacity();
        if (freed->capacity() >= count && isBetter) best = freed;
    }
    std::vector<std::uint32_t> pixels;
    if (best != freedPixels_.end()) {
        pixels = std::move(*best);
        freedPixels_.erase(best);
    }
    if (isCleared) {
        pixels.assign(count, 0);
    } else {
        pixels.resize(count);
    }
    return pixels;
}

void Placements::MakeBlocks(Placed& placed, const Bitmap& source, const PixelBox& part) {
    if (placed.isMade.empty()) return;
    const PixelBox& area = placed.area;
    const std::optional<TexelMap> map =
        TexelMap::Of(SnappedCorners(placed.quad), placed.quad.uv, source.Size(), 0, 1, 2);
    if (!map) return;
    for (int row = part.top / kBlock; row * kBlock < part.bottom; ++row) {
        for (int column = part.left / kBlock; column * kBlock < part.right; ++column) {
            const std::size_t block = std::size_t(row) * placed.blocksAcross + column;
            if (placed.isMade[block]) continue;
            placed.isMade[block] = true;
            const int left = area.left + column * kBlock;
            const int top = area.top + row * kBlock;
            const PixelBox pixels{left, top, std::min(left + kBlock, area.right),
                                  std::min(top + kBlock, area.bottom)};
            // From copies, which the writes cannot change.
            Word* const first = placed.bitmap.pixels.data();
            const auto width = std::ptrdiff_t(placed.bitmap.width);
            const PixelBox whole = area;
            ResampleApart(source, *map, pixels, [first, width, whole](int x, int y, Word pixel) {
                first[(y - whole.top) * width + (x - whole.left)] = pixel;
            });
        }
    }
}

}  // namespace platform
