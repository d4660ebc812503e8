#pragma once

#include <cstdint>

namespace platform {

/// Pixels in memory as 0xAARRGGBB words, row by row from the top: a window's, which the painter
/// paints.
struct PixelFrame {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    /// Words from one row to the next.
    int stride = 0;
};

}  // namespace platform
