#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "platform/drawing/damage.h"

namespace platform {

/// A picture as 0xAARRGGBB words, row by row: as it was read, or premultiplied once it has been
/// resampled for a place on the frame.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    /// For a line of text: pixels from the top.
    float baseline = 0;
    /// Tells this bitmap from any other that was ever made.
    std::uint64_t serial = 0;
    /// Whether every pixel is opaque.
    bool isOpaque = false;
    /// A box of texels that are all opaque, and as large as a box of even margins can be.
    PixelBox opaque;

    engine::Vec2 Size() const { return {float(width), float(height)}; }
};

}  // namespace platform
