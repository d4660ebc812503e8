/*
 * Scales a picture down in two passes. The first gives each new pixel the mean of the old area
 * under it: Span tells which rows and columns that is and how much of each counts, and Mean weighs
 * the colours. The second recolours the clear pixels from their neighbours in the result, so it
 * needs the first to be complete.
 */
#include "platform/pictures/shrink.h"

#include <algorithm>

namespace platform {
namespace {

/// A weighted mean of pixels, in which each colour counts as much as it is opaque.
class Mean {
public:
    void Add(Pixel pixel, float weight) {
        const float opacity = weight * pixel.a;
        red_ += opacity * pixel.r;
        green_ += opacity * pixel.g;
        blue_ += opacity * pixel.b;
        opacity_ += opacity;
        weight_ += weight;
    }

    Pixel Value() const {
        // With nothing opaque the divisions below would be by zero.
        if (opacity_ == 0) return {};
        return {Round(red_ / opacity_), Round(green_ / opacity_), Round(blue_ / opacity_),
                Round(opacity_ / weight_)};
    }

private:
    // Rounds halves up, for values that are not negative: 2.5 gives 6 / 2 = 3, and 2.4 gives 5 / 2
    // = 2.
    static std::uint8_t Round(float value) { return std::uint8_t(int(2 * value + 1) / 2); }

    float red_ = 0;
    float green_ = 0;
    float blue_ = 0;
    float opacity_ = 0;
    float weight_ = 0;
};

/// The stretch of old rows or columns that a new one covers.
struct Span {
    // For index 1 of 4 new columns over 10 old ones, the stretch is 2.5 to 5, `first` is 2 and
    // `last` is 19 / 4 = 4. Column 2 then has a share of 0.5. The 1 taken off keeps out column 5,
    // which only touches the end.
    Span(int index, int newCount, int oldCount)
        : from(float(index * oldCount) / float(newCount)),
          to(float((index + 1) * oldCount) / float(newCount)),
          first(index * oldCount / newCount),
          last(((index + 1) * oldCount - 1) / newCount) {}

    float ShareOf(int old) const { return std::min(to, old + 1.F) - std::max(from, float(old)); }

    float from;
    float to;
    int first;
    int last;
};

Pixel MeanOver(const Image& image, const Span& columns, const Span& rows) {
    Mean mean;
    for (int y = rows.first; y <= rows.last; ++y) {
        for (int x = columns.first; x <= columns.last; ++x) {
            mean.Add(image.At(x, y), columns.ShareOf(x) * rows.ShareOf(y));
        }
    }
    return mean.Value();
}

Pixel ClearPixelLikeNeighbours(const Image& image, int x, int y) {
    Mean mean;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1);
             ++column) {
            mean.Add(image.At(column, row), 1);
        }
    }
    Pixel pixel = mean.Value();
    pixel.a = 0;
    return pixel;
}

}  // namespace

Image Shrink(const Image& image, int width, int height) {
    Image result{width, height};
    for (int y = 0; y < height; ++y) {
        const Span rows{y, height, image.height};
        for (int x = 0; x < width; ++x) {
            result.At(x, y) = MeanOver(image, {x, width, image.width}, rows);
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Recolouring in place is independent of the order, as a recoloured pixel keeps alpha
            // 0 and so adds no colour to the means of its neighbours.
            if (result.At(x, y).a == 0) result.At(x, y) = ClearPixelLikeNeighbours(result, x, y);
        }
    }
    return result;
}

}  // namespace platform
