/*
 * Turns pictures and text lines into word bitmaps and keeps them in two caches, one keyed by the
 * atlas picture and one by the line. `Claim` and `LineOf` look a bitmap up and make it on a miss,
 * through `BitmapOf`, which also finds what is opaque. `ReadAhead` asks the image source for
 * pictures not yet held, and lays out lines on this thread until a deadline. Both kinds draw their
 * serials from one counter.
 */
#include "platform/drawing/bitmap_cache.h"

#include <algorithm>
#include <set>

#include "platform/drawing/chosen_blends.h"

namespace platform {
namespace {

/// A picture with rounded corners, such as a card or a disc, hides what lies under its middle.
PixelBox OpaqueMiddle(const Bitmap& bitmap) {
    // The run of opaque texels through the middle of each row.
    std::vector<int> firsts(bitmap.height);
    std::vector<int> ends(bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        const Word* row = bitmap.pixels.data() + std::ptrdiff_t(y) * bitmap.width;
        int first = bitmap.width / 2;
        int end = first;
        while (end < bitmap.width && row[end] >> 24 == 255) ++end;
        // No run passes through the middle texel. These bounds fail the test below at any margin,
        // because a margin stays under half the width.
        if (end == first) {
            firsts[y] = bitmap.width;
            ends[y] = 0;
            continue;
        }
        while (first > 0 && row[first - 1] >> 24 == 255) --first;
        firsts[y] = first;
        ends[y] = end;
    }
    // Tries the smallest margin first, so the first fit is the largest box. In a 4 by 4 picture
    // with only its corner texels clear, row 0 runs from 1 to 3 and fails margin 0; at margin 1,
    // rows 1 and 2 pass, giving {1, 1, 3, 3}.
    for (int margin = 0; 2 * margin < std::min(bitmap.width, bitmap.height); ++margin) {
        bool isWhole = true;
        for (int y = margin; y < bitmap.height - margin && isWhole; ++y) {
            isWhole = firsts[y] <= margin && ends[y] >= bitmap.width - margin;
        }
        if (isWhole) return {margin, margin, bitmap.width - margin, bitmap.height - margin};
    }
    return {};
}

}  // namespace

const Bitmap kWhite{
    .width = 1, .height = 1, .pixels = {0xFFFFFFFF}, .isOpaque = true, .opaque = {0, 0, 1, 1}};

Bitmap BitmapOf(const Image& image, std::uint64_t serial) {
    Bitmap bitmap;
    bitmap.width = image.width;
    bitmap.height = image.height;
    bitmap.serial = serial;
    bitmap.pixels.resize(image.pixels.size());
    const std::uint8_t alphas =
        blends::ToWords(image.pixels.data(), image.pixels.size(), bitmap.pixels.data());
    // The AND of the alphas is 255 only if no texel has a lower one.
    bitmap.isOpaque = alphas == 255;
    bitmap.opaque = OpaqueMiddle(bitmap);
    return bitmap;
}

void BitmapCache::EndFrame(float screenful) {
    pictures_.EndFrame(kSparePictures * screenful);
    lines_.EndFrame(kSpareLines * screenful);
}

// What is shown keeps its bitmaps, although only a part of the window may be painted.
const Bitmap* BitmapCache::Claim(const engine::DrawQuad& quad) {
    if (!quad.sprite) return &kWhite;
    const Atlas::Picture* picture = images_.PictureToPaint(quad);
    if (!picture) return nullptr;
    return &pictures_.Get(picture, [&] {
        // A picture that cannot be made gives an empty bitmap with serial 0; those that are made
        // count from 1.
        const auto image = images_.MakeToPaint(*picture, quad.sprite);
        return image ? BitmapOf(*image, ++lastSerial_) : Bitmap{};
    });
}

const Bitmap& BitmapCache::LineOf(const engine::DrawText& text) {
    const Line key{text};
    return lines_.Get(key, [&] {
        const LineImage line = images_.Make(key);
        Bitmap bitmap = BitmapOf(line.image, ++lastSerial_);
        bitmap.baseline = float(line.baseline);
        return bitmap;
    });
}

void BitmapCache::ReadAhead(const std::vector<engine::DrawItem>& items,
                            std::chrono::steady_clock::time_point linesUntil) {
    // A set, so that a picture shown by several quads is asked for once.
    std::set<const Atlas::Picture*> wanted;
    for (const auto& item : items) {
        if (const auto* quad = std::get_if<engine::DrawQuad>(&item)) {
            const Atlas::Picture* picture = images_.PictureAhead(*quad);
            if (picture && !pictures_.Contains(picture)) wanted.insert(picture);
        }
    }
    images_.ReadAhead(wanted);
    LayOutAhead(items, linesUntil);
}

// The fonts serve this thread alone, so lines are laid out here, while there is time.
void BitmapCache::LayOutAhead(const std::vector<engine::DrawItem>& items,
                              std::chrono::steady_clock::time_point until) {
    for (const auto& item : items) {
        const auto* text = std::get_if<engine::DrawText>(&item);
        if (!text) continue;
        if (const Line key{*text}; lines_.Contains(key)) {
            // A line at hand is touched even after the deadline, since that needs no layout.
            lines_.Touch(key);
        } else if (std::chrono::steady_clock::now() < until) {
            // The clock is read before each layout, so the last line begun may end after `until`.
            LineOf(*text);
        }
    }
}

}  // namespace platform
