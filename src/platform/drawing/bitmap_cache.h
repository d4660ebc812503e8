#pragma once

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/image_source.h"
#include "platform/drawing/texture_cache.h"

namespace platform {

/// What a quad without a sprite shows: one white texel, tinted.
extern const Bitmap kWhite;

/// A decoded picture or line as words, and what of it is opaque.
Bitmap BitmapOf(const Image& image, std::uint64_t serial);

/// The bitmaps of the pictures and lines that draw lists show, kept while they are shown and for a
/// while after.
class BitmapCache {
public:
    using Sources = std::vector<const Bitmap*>;

    explicit BitmapCache(ImageSource& images) : images_(images) {}

    /// Hands `paint` the bitmap of each of the list's items (null for one that has none), and then
    /// has what the list may show soon read ahead, and its lines laid out until `linesUntil`.
    /// Only in this order: reading ahead forgets what was read ahead and is not claimed yet.
    template <typename Paint>
    void ClaimThenReadAhead(const engine::DrawList& list,
                            std::chrono::steady_clock::time_point linesUntil, const Paint& paint) {
        Sources sources;
        sources.reserve(list.items.size());
        for (const auto& item : list.items) {
            sources.push_back(std::visit([&](const auto& shape) { return Claim(shape); }, item));
        }
        paint(std::as_const(sources));
        ReadAhead(list.ahead, linesUntil);
    }
    /// Lets go of what the last frames no longer show, beyond a room of `screenful` pixels' worth.
    void EndFrame(float screenful);
    /// Lays out every line that may be shown soon.
    void LayOutAhead(const std::vector<engine::DrawItem>& items) {
        LayOutAhead(items, std::chrono::steady_clock::time_point::max());
    }

private:
    const Bitmap* Claim(const engine::DrawQuad& quad);
    const Bitmap* Claim(const engine::DrawText& text) { return &LineOf(text); }
    const Bitmap& LineOf(const engine::DrawText& text);
    /// Has the pictures that may be shown soon decoded meanwhile, if they are not at hand, and
    /// lays out their lines until then.
    void ReadAhead(const std::vector<engine::DrawItem>& items,
                   std::chrono::steady_clock::time_point linesUntil);
    /// Keeps the lines that may be shown soon, and lays out those that are not at hand until then.
    void LayOutAhead(const std::vector<engine::DrawItem>& items,
                     std::chrono::steady_clock::time_point until);

    ImageSource& images_;
    TextureCache<const Atlas::Picture*, Bitmap> pictures_;
    TextureCache<Line, Bitmap> lines_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace platform
