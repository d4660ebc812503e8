#pragma once

#include <string>

#include "platform/pictures/image.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace platform {

/// One line in white.
struct LineImage {
    Image image;
    /// Pixels from the top of the image.
    int baseline = 0;
};

/// A font file. Glyphs are placed to a fraction of a pixel, so that a line's width is in proportion
/// to its size and one measurement serves all sizes.
class Font {
public:
    /// Sizes are rounded to this fraction of a pixel.
    static constexpr int kStepsPerPixel = 8;
    static constexpr int kUnitsPerEm = 2048;

    /// Throws `std::runtime_error` when the file cannot be read.
    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int WidthInUnits(const std::string& text);
    /// The image is empty when there is nothing to see.
    LineImage Rasterise(const std::string& text, int emInSteps);

private:
    /// False at a size that cannot be had.
    bool Prepare(int emInSteps, int hinting);

    _TTF_Font* font_ = nullptr;
    int emInSteps_ = 0;
};

}  // namespace platform
