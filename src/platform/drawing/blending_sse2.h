/*
 * Mixes, fills and lays pixels in 128-bit registers, widening each 8-bit channel to a 16-bit lane
 * so that products fit, and packing the results back to bytes. `Times` is the shared step:
 * premultiplying, tinting and dimming the ground all go through it, and its rounding is what keeps
 * the values equal to the scalar ones. Runs are taken in groups of four, and the scalar code
 * finishes the pixels that are left over.
 */
#pragma once

#include "platform/drawing/blending.h"

// The twins of blending.h's `scalar::`, four pixels at once, to the same values.

#ifdef __SSE2__
#include <emmintrin.h>

namespace platform::sse2 {

/// Each 16-bit lane times the other's, divided by 255 and rounded, as `Scale` does.
inline __m128i Times(__m128i values, __m128i scales) {
    // With both factors at most 255, the sum is at most 65025 + 128 = 65153, which fits an
    // unsigned lane. For 200 times 128 it is 25728, and the high half of 25728 * 257 is 100.
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(values, scales), _mm_set1_epi16(128));
    // (p + (p >> 8)) >> 8 is p * 257 >> 16 for any p below 65536.
    return _mm_mulhi_epu16(product, _mm_set1_epi16(257));
}

/// The alpha of each of two pixels, in all four of its lanes.
inline __m128i AlphaOf(__m128i two) {
    // 0xFF picks lane 3 four times in each half. Alpha is there because it is the top byte of a
    // word.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(two, 0xFF), 0xFF);
}

/// Two pixels of 16-bit lanes, each colour times its alpha.
inline __m128i PremultipliedLanes(__m128i pixel) {
    const __m128i keepAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    // The alpha lane is multiplied by 255 instead of by itself, and so stays as it is.
    // `Premultiplied` adds 127 and divides, yet agrees with this: 255 is odd, so no product lies
    // halfway between two results.
    return Times(pixel, _mm_or_si128(_mm_and_si128(AlphaOf(pixel), colours), keepAlpha));
}

/// `Premultiplied(Bilinear(...))`, to the same value.
[[gnu::always_inline]] inline Word MixPremultiplied(const Word* texels, Word across, Word down) {
    const Word topLeft = (256 - across) * (256 - down) >> 8;
    const Word topRight = across * (256 - down) >> 8;
    const Word bottomLeft = (256 - across) * down >> 8;
    // Taking the remainder makes the weights add up to 256 despite the rounding down of the other
    // three.
    const Word bottomRight = 256 - topLeft - topRight - bottomLeft;
    const __m128i zero = _mm_setzero_si128();
    const auto weights = [](Word first, Word second) {
        // A weight can reach 256, when `across` and `down` are 0, so it needs a 16-bit lane. The
        // unpacking spreads the first weight over the low four lanes and the second over the high
        // four.
        const __m128i both = _mm_cvtsi32_si128(int(first | second << 16));
        const __m128i pairs = _mm_unpacklo_epi16(both, both);
        return _mm_unpacklo_epi32(pairs, pairs);
    };
    const __m128i upper = _mm_unpacklo_epi8(
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(texels[0])), _mm_cvtsi32_si128(int(texels[1]))),
        zero);
    const __m128i lower = _mm_unpacklo_epi8(
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(texels[2])), _mm_cvtsi32_si128(int(texels[3]))),
        zero);
    // No lane overflows: a channel of 255 in all four texels sums to 255 * 256 = 65280, and the
    // 128 added for rounding makes 65408.
    __m128i sum = _mm_add_epi16(_mm_mullo_epi16(upper, weights(topLeft, topRight)),
                                _mm_mullo_epi16(lower, weights(bottomLeft, bottomRight)));
    // Adds the right-hand texels, in the high half, to the left-hand ones. Only the low pixel of
    // the result is used from here on.
    sum = _mm_add_epi16(sum, _mm_srli_si128(sum, 8));
    const __m128i pixel = _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
    return Word(_mm_cvtsi128_si32(_mm_packus_epi16(PremultipliedLanes(pixel), zero)));
}

/// `scalar::Fill`.
inline void Fill(const PixelFrame& frame, const PixelBox& box, Word pixel) {
    // An opaque colour needs no ground, so it is stored outright.
    if (pixel >> 24 == 255) return scalar::Fill(frame, box, pixel);
    const __m128i zero = _mm_setzero_si128();
    const __m128i above = _mm_unpacklo_epi8(_mm_set1_epi32(int(pixel)), zero);
    const __m128i rest = _mm_set1_epi16(short(255 - (pixel >> 24)));
    for (int y = box.top; y < box.bottom; ++y) {
        Word* row = Row(frame, y);
        int x = box.left;
        // Stops while fewer than four pixels remain, so nothing right of the box is read or
        // written.
        for (; x + 4 <= box.right; x += 4) {
            auto* four = reinterpret_cast<__m128i*>(row + x);
            const __m128i ground = _mm_loadu_si128(four);
            const __m128i low = _mm_add_epi16(above, Times(_mm_unpacklo_epi8(ground, zero), rest));
            const __m128i high = _mm_add_epi16(above, Times(_mm_unpackhi_epi8(ground, zero), rest));
            // For a premultiplied colour the sums stay within a byte: a channel is at most alpha,
            // and the dimmed ground at most 255 - alpha.
            _mm_storeu_si128(four, _mm_packus_epi16(low, high));
        }
        for (; x < box.right; ++x) row[x] = Over(row[x], pixel);
    }
}

/// Lays four texels at once, to the same values as one at a time.
template <bool isStraight>
void LayFour(Word* below, const Word* above, bool isTinted, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphas = _mm_set1_epi32(int(0xFF000000));
    const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above));
    const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(texels, alphas), zero);
    // Four clear texels leave the ground untouched. In a mixed group, a clear texel whose colours
    // are 0 adds nothing and keeps its ground at 255 / 255.
    if (_mm_movemask_epi8(clear) == 0xFFFF) return;
    const __m128i opaque = _mm_cmpeq_epi32(_mm_and_si128(texels, alphas), alphas);
    // Opaque texels are the same straight or premultiplied, so they can be copied, but not under a
    // tint, which may change them.
    if (!isTinted && _mm_movemask_epi8(opaque) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(below), texels);
        return;
    }
    const __m128i ground = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below));
    __m128i halves[] = {_mm_unpacklo_epi8(texels, zero), _mm_unpackhi_epi8(texels, zero)};
    __m128i grounds[] = {_mm_unpacklo_epi8(ground, zero), _mm_unpackhi_epi8(ground, zero)};
    for (int half = 0; half < 2; ++half) {
        __m128i pixel = halves[half];
        if (isStraight) pixel = PremultipliedLanes(pixel);
        // The tint is itself premultiplied, so it must come after the texel's own premultiplying.
        if (isTinted) pixel = Times(pixel, tint);
        // Taken from the tinted alpha: an opaque texel under a tint of alpha 128 leaves 127 / 255
        // of the ground.
        const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), AlphaOf(pixel));
        grounds[half] = _mm_add_epi16(pixel, Times(grounds[half], rest));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(below), _mm_packus_epi16(grounds[0], grounds[1]));
}

/// `scalar::Layer`.
template <bool isStraight>
class Layer {
public:
    Layer(Tint tint, bool isOpaque) : each_(tint, isOpaque) {
        const auto lane = [](Word value) { return short(value); };
        // The arguments run from the highest lane down, so blue lands in lane 0 and alpha in lane
        // 3, as in an unpacked pixel.
        tints_ = _mm_set_epi16(lane(tint.alpha), lane(tint.red), lane(tint.green), lane(tint.blue),
                               lane(tint.alpha), lane(tint.red), lane(tint.green), lane(tint.blue));
    }

    void operator()(Word* row, const Word* texels, int left, int right) const {
        if (each_.IsCopy()) {
            std::copy(texels, texels + (right - left), row + left);
            return;
        }
        int x = left;
        for (; x + 4 <= right; x += 4) {
            LayFour<isStraight>(row + x, texels + (x - left), each_.IsTinted(), tints_);
        }
        // `left` is passed beside `x` to keep the texels in step. For a run from 10 to 17, one
        // group covers 10 to 13, and 14 to 16 take texels 4 to 6.
        each_.LayEach(row, texels, left, x, right);
    }

private:
    /// For the pixels after the last four.
    scalar::Layer<isStraight> each_;
    __m128i tints_;
};

/// `scalar::ToWords`.
inline std::uint8_t ToWords(const Pixel* pixels, std::size_t count, Word* words) {
    static_assert(sizeof(Pixel) == 4 && offsetof(Pixel, r) == 0 && offsetof(Pixel, g) == 1 &&
                      offsetof(Pixel, b) == 2 && offsetof(Pixel, a) == 3,
                  "four pixels are read as the bytes R, G, B, A of each");
    // The bytes R, G, B, A of each are the word 0xAABBGGRR, whose red and blue swap.
    const __m128i greenAndAlpha = _mm_set1_epi32(int(0xFF00FF00));
    const __m128i lowByte = _mm_set1_epi32(0xFF);
    // All ones change nothing in an AND, so with fewer than four pixels the scalar tail alone
    // decides the result.
    __m128i allAlphas = _mm_set1_epi32(-1);
    std::size_t index = 0;
    for (; index + 4 <= count; index += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&pixels[index]));
        const __m128i red = _mm_slli_epi32(_mm_and_si128(four, lowByte), 16);
        const __m128i swapped =
            _mm_or_si128(_mm_and_si128(four, greenAndAlpha),
                         _mm_or_si128(red, _mm_and_si128(_mm_srli_epi32(four, 16), lowByte)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(words + index), swapped);
        // Whole words are ANDed, although only their top bytes, the alphas, are read at the end.
        allAlphas = _mm_and_si128(allAlphas, four);
    }
    alignas(16) Word lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), allAlphas);
    std::uint8_t alphas = 255;
    for (const Word lane : lanes) alphas &= std::uint8_t(lane >> 24);
    // The tail has at most three pixels: of 10, two groups take 8 and this call takes 2.
    return std::uint8_t(alphas & scalar::ToWords(pixels + index, count - index, words + index));
}

}  // namespace platform::sse2
#endif
