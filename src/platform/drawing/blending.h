#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/drawing/damage.h"
#include "platform/drawing/pixel_frame.h"
#include "platform/pictures/image.h"

// Pixels as 0xAARRGGBB words, and how they are mixed and laid over each other.
//
// What works on many pixels at once has two twins, to the same values: `scalar::` here, a pixel at
// a time, and `sse2::` in blending_sse2.h, four at a time. The painter takes the one that
// chosen_blends.h names, and blending_test.cpp holds them to each other.

namespace platform {

using Word = std::uint32_t;

inline constexpr Word kRedAndBlue = 0x00FF00FF;

/// Each channel times `scale` / 255, rounded, for a scale from 0 to 255.
inline Word Scale(Word pixel, Word scale) {
    const auto lanes = [&](Word two) {
        const Word product = two * scale + 0x00800080;
        return (product + (product >> 8 & kRedAndBlue)) >> 8 & kRedAndBlue;
    };
    return lanes(pixel & kRedAndBlue) | lanes(pixel >> 8 & kRedAndBlue) << 8;
}

inline Word Premultiplied(Word pixel) {
    const Word alpha = pixel >> 24;
    if (alpha == 255) return pixel;
    const auto times = [&](int shift) {
        return ((pixel >> shift & 255) * alpha + 127) / 255 << shift;
    };
    return alpha << 24 | times(16) | times(8) | times(0);
}

/// A premultiplied pixel over another.
inline Word Over(Word below, Word above) {
    const Word alpha = above >> 24;
    if (alpha == 255) return above;
    return above + Scale(below, 255 - alpha);
}

inline Word Opaque(engine::Color color) {
    const auto byte = [](float value) {
        return Word(std::lround(std::clamp(value, 0.F, 1.F) * 255));
    };
    return 0xFF000000 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

/// The colour by which a picture's pixels are multiplied, as the vertices of a renderer carry it.
struct Tint {
    explicit Tint(engine::Color color) {
        const auto byte = [](float value) {
            return Word(std::lround(std::clamp(value, 0.F, 1.F) * 255));
        };
        alpha = byte(color.a);
        const auto premultiplied = [&](float value) { return (byte(value) * alpha + 127) / 255; };
        red = premultiplied(color.r);
        green = premultiplied(color.g);
        blue = premultiplied(color.b);
        isGrey = red == alpha && green == alpha && blue == alpha;
    }

    Word Of(Word pixel) const {
        if (isGrey) return alpha == 255 ? pixel : Scale(pixel, alpha);
        const auto times = [&](int shift, Word scale) {
            return ((pixel >> shift & 255) * scale + 127) / 255 << shift;
        };
        return times(24, alpha) | times(16, red) | times(8, green) | times(0, blue);
    }

    Word alpha, red, green, blue;
    bool isGrey;
};

/// Bilinear: the texels at the top left, top right, bottom left and bottom right, and how far the
/// point lies across and down from the first, in 256ths.
inline Word Bilinear(const Word* texels, Word across, Word down) {
    // The weights add up to 256, so that a channel of four equal texels keeps its value.
    const Word topLeft = (256 - across) * (256 - down) >> 8;
    const Word topRight = across * (256 - down) >> 8;
    const Word bottomLeft = (256 - across) * down >> 8;
    const Word weights[] = {topLeft, topRight, bottomLeft, 256 - topLeft - topRight - bottomLeft};
    Word redAndBlue = 0x00800080;
    Word alphaAndGreen = 0x00800080;
    for (int corner = 0; corner < 4; ++corner) {
        redAndBlue += (texels[corner] & kRedAndBlue) * weights[corner];
        alphaAndGreen += (texels[corner] >> 8 & kRedAndBlue) * weights[corner];
    }
    return (redAndBlue >> 8 & kRedAndBlue) | (alphaAndGreen & ~kRedAndBlue);
}

inline Word* Row(const PixelFrame& frame, int y) {
    return frame.pixels + std::ptrdiff_t(y) * frame.stride;
}

namespace scalar {

/// `Premultiplied(Bilinear(...))`.
inline Word MixPremultiplied(const Word* texels, Word across, Word down) {
    return Premultiplied(Bilinear(texels, across, down));
}

/// Lays one colour, premultiplied, over a box of the frame.
inline void Fill(const PixelFrame& frame, const PixelBox& box, Word pixel) {
    if (pixel >> 24 == 255) {
        for (int y = box.top; y < box.bottom; ++y) {
            std::fill(Row(frame, y) + box.left, Row(frame, y) + box.right, pixel);
        }
        return;
    }
    for (int y = box.top; y < box.bottom; ++y) {
        Word* row = Row(frame, y);
        for (int x = box.left; x < box.right; ++x) row[x] = Over(row[x], pixel);
    }
}

/// Lays runs of texels over runs of pixels, with a tint. Straight texels are premultiplied first.
template <bool isStraight>
class Layer {
public:
    Layer(Tint tint, bool isOpaque)
        : tint_(tint),
          isTinted_(!tint.isGrey || tint.alpha != 255),
          isCopy_(isOpaque && !isTinted_) {}

    /// Lays the texels from `texels` over `row[left]` to `row[right - 1]`.
    void operator()(Word* row, const Word* texels, int left, int right) const {
        if (isCopy_) {
            std::copy(texels, texels + (right - left), row + left);
            return;
        }
        LayEach(row, texels, left, left, right);
    }

    /// Lays `row[from]` to `row[right - 1]` one at a time, of a run that begins at `left`.
    void LayEach(Word* row, const Word* texels, int left, int from, int right) const {
        for (int x = from; x < right; ++x) {
            const Word texel = texels[x - left];
            if (texel >> 24 == 0) continue;
            row[x] = Over(row[x], tint_.Of(isStraight ? Premultiplied(texel) : texel));
        }
    }

    bool IsTinted() const { return isTinted_; }
    bool IsCopy() const { return isCopy_; }

private:
    Tint tint_;
    bool isTinted_;
    bool isCopy_;
};

/// Turns decoded pixels into words, and gives the AND of their alphas.
inline std::uint8_t ToWords(const Pixel* pixels, std::size_t count, Word* words) {
    std::uint8_t alphas = 255;
    for (std::size_t index = 0; index < count; ++index) {
        const Pixel pixel = pixels[index];
        alphas &= pixel.a;
        words[index] =
            Word(pixel.a) << 24 | Word(pixel.r) << 16 | Word(pixel.g) << 8 | Word(pixel.b);
    }
    return alphas;
}

}  // namespace scalar
}  // namespace platform
