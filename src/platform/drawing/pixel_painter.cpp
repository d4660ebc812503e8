#include "platform/drawing/pixel_painter.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <future>
#include <set>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {
namespace {

using engine::Vec2;
using Word = std::uint32_t;

const Corners kWholeTexture{Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// How much is kept of what is no longer shown, in screenfuls.
constexpr float kSparePictures = 0.06F;
constexpr float kSpareLines = 0.03F;
/// Lines that may be shown soon are laid out while the painting of a frame has taken less than
/// this, and at rest.
constexpr std::chrono::microseconds kLinesAheadWithin{4000};
/// While cards move: those dealt to one seat pass through the same sizes, a whole pixel apart.
constexpr float kSparePlacements = 0.6F;
constexpr float kSparePlacementsAtRest = 0.06F;
constexpr float kTiny = 1e-4F;
/// A picture that is resampled for a frame painted whole, as the table's felt is when the window
/// opens, is shared among threads from this many pixels. A frame that changes in part keeps to one.
constexpr std::size_t kPixelsToShare = 256 * 1024;
/// The side of the squares in which an upright sprite is resampled as they come into sight.
constexpr int kBlock = 32;

constexpr Word kRedAndBlue = 0x00FF00FF;

/// Each channel times `scale` / 255, rounded, for a scale from 0 to 255.
Word Scale(Word pixel, Word scale) {
    const auto lanes = [&](Word two) {
        const Word product = two * scale + 0x00800080;
        return (product + (product >> 8 & kRedAndBlue)) >> 8 & kRedAndBlue;
    };
    return lanes(pixel & kRedAndBlue) | lanes(pixel >> 8 & kRedAndBlue) << 8;
}

Word Premultiplied(Word pixel) {
    const Word alpha = pixel >> 24;
    if (alpha == 255) return pixel;
    const auto times = [&](int shift) {
        return ((pixel >> shift & 255) * alpha + 127) / 255 << shift;
    };
    return alpha << 24 | times(16) | times(8) | times(0);
}

/// A premultiplied pixel over another.
Word Over(Word below, Word above) {
    const Word alpha = above >> 24;
    if (alpha == 255) return above;
    return above + Scale(below, 255 - alpha);
}

Word Opaque(engine::Color color) {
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

/// Where in a bitmap the centre of each pixel falls, in texels from the centre of the first.
struct TexelMap {
    /// Null when the triangle has no area.
    static std::optional<TexelMap> Of(const Corners& corners, const Corners& uv, Vec2 size,
                                      int first, int second, int third) {
        const Vec2 across = corners[second] - corners[first];
        const Vec2 down = corners[third] - corners[first];
        const float determinant = across.x * down.y - down.x * across.y;
        if (std::abs(determinant) < kTiny) return std::nullopt;
        const auto texel = [&](int corner) {
            return glm::clamp(uv[corner], 0.F, 1.F) * size - 0.5F;
        };
        const Vec2 start = texel(first);
        const Vec2 alongAcross = texel(second) - start;
        const Vec2 alongDown = texel(third) - start;
        // The inverse of the matrix whose columns are `across` and `down`.
        const Vec2 inverseX = Vec2{down.y, -across.y} / determinant;
        const Vec2 inverseY = Vec2{-down.x, across.x} / determinant;
        TexelMap map;
        map.perX = alongAcross * inverseX.x + alongDown * inverseX.y;
        map.perY = alongAcross * inverseY.x + alongDown * inverseY.y;
        map.origin = start - map.perX * corners[first].x - map.perY * corners[first].y;
        return map;
    }

    Vec2 At(float x, float y) const { return origin + perX * x + perY * y; }
    bool IsConstant() const { return glm::length(perX) + glm::length(perY) < kTiny; }
    /// Whether each pixel shows one texel, whole.
    bool IsOneToOne() const {
        const Vec2 offset = At(0.5F, 0.5F);
        return glm::length(perX - Vec2{1, 0}) + glm::length(perY - Vec2{0, 1}) < kTiny &&
               glm::length(offset - glm::round(offset)) < 0.01F;
    }

    Vec2 origin, perX, perY;
};

Word TexelAt(const Bitmap& bitmap, int x, int y) {
    x = std::clamp(x, 0, bitmap.width - 1);
    y = std::clamp(y, 0, bitmap.height - 1);
    return bitmap.pixels[std::size_t(y) * bitmap.width + x];
}

/// Bilinear: the texels at the top left, top right, bottom left and bottom right, and how far the
/// point lies across and down from the first, in 256ths.
Word Mix(const Word* texels, Word across, Word down) {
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

#ifdef __SSE2__
/// Each 16-bit lane times the other's, divided by 255 and rounded, as `Scale` does.
__m128i Times(__m128i values, __m128i scales) {
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(values, scales), _mm_set1_epi16(128));
    // (p + (p >> 8)) >> 8 is p * 257 >> 16 for any p below 65536.
    return _mm_mulhi_epu16(product, _mm_set1_epi16(257));
}

/// The alpha of each of two pixels, in all four of its lanes.
__m128i AlphaOf(__m128i two) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(two, 0xFF), 0xFF); }
#endif

/// `Premultiplied(Mix(...))`, to the same value.
[[gnu::always_inline]] inline Word MixPremultiplied(const Word* texels, Word across, Word down) {
#ifdef __SSE2__
    const Word topLeft = (256 - across) * (256 - down) >> 8;
    const Word topRight = across * (256 - down) >> 8;
    const Word bottomLeft = (256 - across) * down >> 8;
    const Word bottomRight = 256 - topLeft - topRight - bottomLeft;
    const __m128i zero = _mm_setzero_si128();
    const auto weights = [](Word first, Word second) {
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
    __m128i sum = _mm_add_epi16(_mm_mullo_epi16(upper, weights(topLeft, topRight)),
                                _mm_mullo_epi16(lower, weights(bottomLeft, bottomRight)));
    sum = _mm_add_epi16(sum, _mm_srli_si128(sum, 8));
    __m128i pixel = _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
    const __m128i keepAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    pixel = Times(pixel, _mm_or_si128(_mm_and_si128(AlphaOf(pixel), colours), keepAlpha));
    return Word(_mm_cvtsi128_si32(_mm_packus_epi16(pixel, zero)));
#else
    return Premultiplied(Mix(texels, across, down));
#endif
}

/// `MixPremultiplied`, sooner where the four texels are alike or clear.
[[gnu::always_inline]] inline Word MixTexels(const Word (&corners)[4], Word across, Word down) {
    // Four equal texels mix to themselves, as in the flat middle of a card.
    if (corners[0] == corners[1] && corners[0] == corners[2] && corners[0] == corners[3]) {
        return Premultiplied(corners[0]);
    }
    const bool isClear = (corners[0] | corners[1] | corners[2] | corners[3]) >> 24 == 0;
    return isClear ? 0 : MixPremultiplied(corners, across, down);
}

/// Bilinear, with the edges' texels carried on beyond them.
Word Sample(const Bitmap& bitmap, Vec2 texel) {
    // Faster than std::floor, for any texel that a quad can reach.
    constexpr int kBelowAny = 1 << 16;
    const int x = int(texel.x + kBelowAny) - kBelowAny;
    const int y = int(texel.y + kBelowAny) - kBelowAny;
    const auto across = Word((texel.x - float(x)) * 256);
    const auto down = Word((texel.y - float(y)) * 256);
    if (across == 0 && down == 0) return TexelAt(bitmap, x, y);
    Word texels[4];
    if (x >= 0 && y >= 0 && x + 1 < bitmap.width && y + 1 < bitmap.height) {
        const Word* row = bitmap.pixels.data() + std::ptrdiff_t(y) * bitmap.width + x;
        texels[0] = row[0];
        texels[1] = row[1];
        texels[2] = row[bitmap.width];
        texels[3] = row[bitmap.width + 1];
    } else {
        texels[0] = TexelAt(bitmap, x, y);
        texels[1] = TexelAt(bitmap, x + 1, y);
        texels[2] = TexelAt(bitmap, x, y + 1);
        texels[3] = TexelAt(bitmap, x + 1, y + 1);
    }
    return Mix(texels, across, down);
}

/// Whether a map keeps across and down apart, so that each column of pixels has its own column of
/// texels, and each row its row.
bool KeepsAxesApart(const TexelMap& map) {
    return std::abs(map.perX.y) < kTiny && std::abs(map.perY.x) < kTiny;
}

/// Whether it turns the picture a quarter, so that each column of pixels takes a row of texels.
bool SwapsAxes(const TexelMap& map) {
    return std::abs(map.perX.x) < kTiny && std::abs(map.perY.y) < kTiny;
}

// A side of a panel stretches one line of texels, so that its pixels are alike along it: along
// each row, or down each column. These hold for a map that keeps the axes apart or swaps them.
bool AreColumnsAlike(const TexelMap& map) {
    return (KeepsAxesApart(map) ? map.perX.x : map.perX.y) == 0;
}
bool AreRowsAlike(const TexelMap& map) {
    return (KeepsAxesApart(map) ? map.perY.y : map.perY.x) == 0;
}

/// The quad as it lies on pixels whose top left is `box`'s. An upright one is snapped first, where
/// it lies, since snapping is not quite the same a whole pixel away.
engine::DrawQuad FromTopLeftOf(engine::DrawQuad quad, const PixelBox& box) {
    const Vec2 topLeft{float(box.left), float(box.top)};
    if (IsUpright(quad)) quad.corners = SnappedCorners(quad);
    for (Vec2& corner : quad.corners) corner -= topLeft;
    quad.clip.min -= topLeft;
    quad.clip.max -= topLeft;
    return quad;
}

/// Calls `emit(x, y, pixel)` with each pixel of the box, premultiplied, for a map that keeps the
/// axes apart or swaps them: which texels each column and each row takes is worked out once.
template <typename Emit>
void ResampleApart(const Bitmap& source, const TexelMap& map, const PixelBox& box,
                   const Emit& emit) {
    constexpr int kBelowAny = 1 << 16;
    struct Step {
        int first;
        int second;
        Word part;
    };
    const auto step = [&](float texel, int count) {
        const int whole = int(texel + kBelowAny) - kBelowAny;
        return Step{std::clamp(whole, 0, count - 1), std::clamp(whole + 1, 0, count - 1),
                    Word((texel - float(whole)) * 256)};
    };
    if (box.IsEmpty()) return;
    const bool isSwapped = !KeepsAxesApart(map);
    thread_local std::vector<Step> columns;
    columns.clear();
    for (int x = box.left; x < box.right; ++x) {
        const float centre = float(x) + 0.5F;
        columns.push_back(isSwapped ? step(map.origin.y + map.perX.y * centre, source.height)
                                    : step(map.origin.x + map.perX.x * centre, source.width));
    }
    const Word* texels = source.pixels.data();
    const auto at = [&](int x, int y) { return texels[std::ptrdiff_t(y) * source.width + x]; };
    const auto pixelAt = [&](const Step& column, const Step& row) __attribute__((always_inline)) {
        // Along the picture's rows, and down its columns.
        const Step& across = isSwapped ? row : column;
        const Step& down = isSwapped ? column : row;
        const Word corners[] = {at(across.first, down.first), at(across.second, down.first),
                                at(across.first, down.second), at(across.second, down.second)};
        return MixTexels(corners, across.part, down.part);
    };
    const bool areColumnsAlike = AreColumnsAlike(map);
    const bool areRowsAlike = AreRowsAlike(map);
    thread_local std::vector<Word> firstRow;
    firstRow.clear();
    for (int y = box.top; y < box.bottom; ++y) {
        if (areRowsAlike && y > box.top) {
            for (int x = box.left; x < box.right; ++x) emit(x, y, firstRow[x - box.left]);
            continue;
        }
        const float centre = float(y) + 0.5F;
        const Step row = isSwapped ? step(map.origin.x + map.perY.x * centre, source.width)
                                   : step(map.origin.y + map.perY.y * centre, source.height);
        if (areColumnsAlike) {
            const Word pixel = pixelAt(columns.front(), row);
            for (int x = box.left; x < box.right; ++x) emit(x, y, pixel);
            if (areRowsAlike) firstRow.assign(columns.size(), pixel);
            continue;
        }
        if (!isSwapped && !areRowsAlike) {
            // The row of pixels lies between two rows of texels.
            const Word* upper = texels + std::ptrdiff_t(row.first) * source.width;
            const Word* lower = texels + std::ptrdiff_t(row.second) * source.width;
            for (int x = box.left; x < box.right; ++x) {
                const Step& column = columns[std::size_t(x - box.left)];
                const Word corners[] = {upper[column.first], upper[column.second],
                                        lower[column.first], lower[column.second]};
                emit(x, y, MixTexels(corners, column.part, row.part));
            }
            continue;
        }
        for (int x = box.left; x < box.right; ++x) {
            const Word pixel = pixelAt(columns[std::size_t(x - box.left)], row);
            if (areRowsAlike) firstRow.push_back(pixel);
            emit(x, y, pixel);
        }
    }
}

std::uint32_t* Row(const PixelFrame& frame, int y) {
    return frame.pixels + std::ptrdiff_t(y) * frame.stride;
}

void Fill(const PixelFrame& frame, const PixelBox& box, Word pixel) {
    if (pixel >> 24 == 255) {
        for (int y = box.top; y < box.bottom; ++y) {
            std::fill(Row(frame, y) + box.left, Row(frame, y) + box.right, pixel);
        }
        return;
    }
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i above = _mm_unpacklo_epi8(_mm_set1_epi32(int(pixel)), zero);
    const __m128i rest = _mm_set1_epi16(short(255 - (pixel >> 24)));
#endif
    for (int y = box.top; y < box.bottom; ++y) {
        Word* row = Row(frame, y);
        int x = box.left;
#ifdef __SSE2__
        // Four pixels at once, to the same values as `Over`.
        for (; x + 4 <= box.right; x += 4) {
            auto* four = reinterpret_cast<__m128i*>(row + x);
            const __m128i ground = _mm_loadu_si128(four);
            const __m128i low = _mm_add_epi16(above, Times(_mm_unpacklo_epi8(ground, zero), rest));
            const __m128i high = _mm_add_epi16(above, Times(_mm_unpackhi_epi8(ground, zero), rest));
            _mm_storeu_si128(four, _mm_packus_epi16(low, high));
        }
#endif
        for (; x < box.right; ++x) row[x] = Over(row[x], pixel);
    }
}

#ifdef __SSE2__
/// Lays four texels at once, to the same values as one at a time.
template <bool isStraight>
void LayFour(Word* below, const Word* above, bool isTinted, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphas = _mm_set1_epi32(int(0xFF000000));
    const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above));
    const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(texels, alphas), zero);
    if (_mm_movemask_epi8(clear) == 0xFFFF) return;
    const __m128i opaque = _mm_cmpeq_epi32(_mm_and_si128(texels, alphas), alphas);
    if (!isTinted && _mm_movemask_epi8(opaque) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(below), texels);
        return;
    }
    const __m128i ground = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below));
    __m128i halves[] = {_mm_unpacklo_epi8(texels, zero), _mm_unpackhi_epi8(texels, zero)};
    __m128i grounds[] = {_mm_unpacklo_epi8(ground, zero), _mm_unpackhi_epi8(ground, zero)};
    for (int half = 0; half < 2; ++half) {
        __m128i pixel = halves[half];
        if (isStraight) {
            const __m128i keepAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
            const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
            pixel = Times(pixel, _mm_or_si128(_mm_and_si128(AlphaOf(pixel), colours), keepAlpha));
        }
        if (isTinted) pixel = Times(pixel, tint);
        const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), AlphaOf(pixel));
        grounds[half] = _mm_add_epi16(pixel, Times(grounds[half], rest));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(below), _mm_packus_epi16(grounds[0], grounds[1]));
}
#endif

/// Lays runs of texels over runs of pixels, with a tint.
template <bool isStraight>
class Layer {
public:
    Layer(Tint tint, bool isOpaque)
        : tint_(tint),
          isTinted_(!tint.isGrey || tint.alpha != 255),
          isCopy_(isOpaque && !isTinted_) {
#ifdef __SSE2__
        const auto lane = [](Word value) { return short(value); };
        tints_ = _mm_set_epi16(lane(tint.alpha), lane(tint.red), lane(tint.green), lane(tint.blue),
                               lane(tint.alpha), lane(tint.red), lane(tint.green), lane(tint.blue));
#endif
    }

    /// Lays the texels from `texels` over `row[left]` to `row[right - 1]`.
    void operator()(Word* row, const Word* texels, int left, int right) const {
        if (isCopy_) {
            std::copy(texels, texels + (right - left), row + left);
            return;
        }
        int x = left;
#ifdef __SSE2__
        for (; x + 4 <= right; x += 4) {
            LayFour<isStraight>(row + x, texels + (x - left), isTinted_, tints_);
        }
#endif
        for (; x < right; ++x) {
            const Word texel = texels[x - left];
            if (texel >> 24 == 0) continue;
            row[x] = Over(row[x], tint_.Of(isStraight ? Premultiplied(texel) : texel));
        }
    }

private:
    Tint tint_;
    bool isTinted_;
    bool isCopy_;
#ifdef __SSE2__
    __m128i tints_;
#endif
};

/// Lays a bitmap whose first texel is at `origin`.
template <bool isStraight>
void Lay(const PixelFrame& frame, const Bitmap& bitmap, int originX, int originY,
         const PixelBox& box, const Tint& tint) {
    const PixelBox inside =
        box.Meet({originX, originY, originX + bitmap.width, originY + bitmap.height});
    const Layer<isStraight> layer{tint, bitmap.isOpaque};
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
    const PixelBox part{within.left - area.left, within.top - area.top, within.right - area.left,
                        within.bottom - area.top};
    if (AreColumnsAlike(map)) {
        ResampleApart(
            source, map, {part.left, part.top, part.left + 1, part.bottom},
            [&](int /*x*/, int y, Word pixel) {
                const int top = area.top + y;
                if (pixel != 0) {
                    Fill(frame, {within.left, top, within.right, top + 1}, tint.Of(pixel));
                }
            });
        return;
    }
    thread_local std::vector<Word> line;
    line.resize(std::size_t(part.right - part.left));
    ResampleApart(source, map, {part.left, part.top, part.right, part.top + 1},
                  [&](int x, int /*y*/, Word pixel) { line[std::size_t(x - part.left)] = pixel; });
    const Layer<false> layer{tint, false};
    for (int y = within.top; y < within.bottom; ++y) {
        layer(Row(frame, y), line.data(), within.left, within.right);
    }
}

/// The pixels whose centres an upright quad covers.
PixelBox CoveredBy(const Corners& corners) {
    Vec2 min = corners[0];
    Vec2 max = corners[0];
    for (const Vec2& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    const PixelBox far = BoxAround(corners.data(), 4, 1);
    const auto edge = [](float value, int least, int most) {
        return std::clamp(int(std::ceil(value - 0.5F)), least, most);
    };
    return {edge(min.x, far.left, far.right), edge(min.y, far.top, far.bottom),
            edge(max.x, far.left, far.right), edge(max.y, far.top, far.bottom)};
}

/// Calls `shade(x, y)` for each pixel of the box whose centre lies in the triangle. A side that
/// two triangles share belongs to only one of them.
template <typename Shade>
void ForEachPixelIn(Vec2 a, Vec2 b, Vec2 c, const PixelBox& box, const Shade& shade) {
    const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    if (side(a, b, c) < 0) std::swap(b, c);
    const Vec2 from[] = {a, b, c};
    const Vec2 to[] = {b, c, a};
    bool takesTies[3];
    for (int edge = 0; edge < 3; ++edge) {
        const Vec2 way = to[edge] - from[edge];
        takesTies[edge] = way.y > 0 || (way.y == 0 && way.x < 0);
    }
    const PixelBox around = box.Meet(BoxAround(from, 3, 1));
    for (int y = around.top; y < around.bottom; ++y) {
        const float centreY = float(y) + 0.5F;
        // The run of centres within each side, widened by a pixel against rounding.
        float least = float(around.left);
        float most = float(around.right);
        for (int edge = 0; edge < 3; ++edge) {
            const float perX = -(to[edge].y - from[edge].y);
            const float at0 = side(from[edge], to[edge], {0.5F, centreY});
            if (std::abs(perX) < kTiny) {
                if (at0 < 0) most = least;
                continue;
            }
            const float crossing = -at0 / perX;
            if (perX > 0)
                least = std::max(least, std::floor(crossing) - 1);
            else
                most = std::min(most, std::ceil(crossing) + 2);
        }
        for (int x = int(least); x < int(most); ++x) {
            const Vec2 centre{float(x) + 0.5F, centreY};
            bool isInside = true;
            for (int edge = 0; edge < 3 && isInside; ++edge) {
                const float value = side(from[edge], to[edge], centre);
                isInside = value > 0 || (value == 0 && takesTies[edge]);
            }
            if (isInside) shade(x, y);
        }
    }
}

/// Of each pixel, how much lies within the quad, for an edge that fades over one pixel.
struct Coverage {
    explicit Coverage(const Corners& corners) {
        float area = 0;
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 a = corners[corner];
            const Vec2 b = corners[(corner + 1) % 4];
            area += a.x * b.y - b.x * a.y;
        }
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 way = corners[(corner + 1) % 4] - corners[corner];
            const Vec2 normal = Vec2{-way.y, way.x} / std::max(glm::length(way), kTiny);
            inwards[corner] = area > 0 ? normal : -normal;
            starts[corner] = corners[corner];
        }
    }

    Word At(Vec2 point) const {
        float nearest = INFINITY;
        for (int edge = 0; edge < 4; ++edge) {
            nearest = std::min(nearest, glm::dot(point - starts[edge], inwards[edge]));
        }
        return Word(std::lround(std::clamp(nearest + 0.5F, 0.F, 1.F) * 255));
    }

    std::array<Vec2, 4> starts, inwards;
};

const Bitmap kWhite{1, 1, {0xFFFFFFFF}, {1, 1}, 0, 0, true, {0, 0, 1, 1}};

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
        if (end == first) {
            firsts[y] = bitmap.width;
            ends[y] = 0;
            continue;
        }
        while (first > 0 && row[first - 1] >> 24 == 255) --first;
        firsts[y] = first;
        ends[y] = end;
    }
    for (int margin = 0; 2 * margin < std::min(bitmap.width, bitmap.height); ++margin) {
        bool isWhole = true;
        for (int y = margin; y < bitmap.height - margin && isWhole; ++y) {
            isWhole = firsts[y] <= margin && ends[y] >= bitmap.width - margin;
        }
        if (isWhole) return {margin, margin, bitmap.width - margin, bitmap.height - margin};
    }
    return {};
}

/// The pixels whose samples all come from within a box of texels, for a map that keeps the axes
/// apart.
PixelBox PixelsWithin(const TexelMap& map, const PixelBox& texels) {
    if (texels.IsEmpty()) return {};
    const auto run = [](float origin, float per, float least, float most) {
        // The centres c with least <= origin + per * c <= most.
        float from = (least - origin) / per;
        float to = (most - origin) / per;
        if (from > to) std::swap(from, to);
        return std::pair{int(std::ceil(from - 0.5F)), int(std::floor(to - 0.5F)) + 1};
    };
    const auto [left, right] =
        run(map.origin.x, map.perX.x, float(texels.left), float(texels.right - 1));
    const auto [top, bottom] =
        run(map.origin.y, map.perY.y, float(texels.top), float(texels.bottom - 1));
    return {left, top, right, bottom};
}
/// The side of the squares in which a change is painted, each from the highest item that hides
/// all of it.
constexpr int kTile = 64;

bool IsParallelogram(const Corners& corners) {
    return glm::length(corners[0] + corners[2] - corners[1] - corners[3]) < 0.01F;
}

/// A card that is turned: one map for all of it, and runs of pixels along each row, with its edges
/// faded.
template <typename Emit>
void Turn(const Bitmap& source, const TexelMap& map, const Corners& reach, const Coverage& edges,
          const PixelBox& area, const Emit& emit) {
    float turn = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 a = reach[corner];
        const Vec2 b = reach[(corner + 1) % 4];
        turn += a.x * b.y - b.x * a.y;
    }
    for (int y = area.top; y < area.bottom; ++y) {
        const float centreY = float(y) + 0.5F;
        float least = float(area.left) + 0.5F;
        float most = float(area.right) - 0.5F;
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 from = reach[corner];
            const Vec2 way = reach[(corner + 1) % 4] - from;
            // Within when `perX * x + rest` is not below 0.
            const float sign = turn > 0 ? 1 : -1;
            const float perX = -way.y * sign;
            const float rest = (way.x * (centreY - from.y) + way.y * from.x) * sign;
            if (std::abs(perX) < kTiny) {
                if (rest < 0) most = least - 1;
            } else if (perX > 0) {
                least = std::max(least, -rest / perX);
            } else {
                most = std::min(most, -rest / perX);
            }
        }
        const int first = std::max(area.left, int(std::ceil(least - 0.5F)));
        const int end = std::min(area.right, int(std::floor(most - 0.5F)) + 1);
        if (end <= first) continue;
        // From the row's start, so that a pixel's value does not depend on where a run begins.
        const Vec2 rowStart{0.5F, centreY};
        const Vec2 texelAtStart = map.At(rowStart.x, rowStart.y);
        float distancesAtStart[4];
        for (int edge = 0; edge < 4; ++edge) {
            distancesAtStart[edge] =
                glm::dot(rowStart - edges.starts[edge], edges.inwards[edge]) + 0.5F;
        }
        for (int x = first; x < end; ++x) {
            const auto along = float(x);
            Word pixel = Premultiplied(Sample(source, texelAtStart + map.perX * along));
            float nearest = INFINITY;
            for (int edge = 0; edge < 4; ++edge) {
                nearest = std::min(nearest, distancesAtStart[edge] + edges.inwards[edge].x * along);
            }
            // Rounded to the nearest 255th, without a call into the maths library.
            const auto fading = [](float part) { return (Word(part * 510) + 1) >> 1; };
            if (nearest < 1) pixel = Scale(pixel, fading(std::max(nearest, 0.F)));
            emit(x, y, pixel);
        }
    }
}

/// What is left of a box where an opaque one above it hides the whole of one of its sides.
PixelBox Uncovered(PixelBox box, const PixelBox& cover) {
    if (cover.top <= box.top && cover.bottom >= box.bottom) {
        if (cover.left <= box.left) {
            box.left = std::max(box.left, cover.right);
        } else if (cover.right >= box.right) {
            box.right = std::min(box.right, cover.left);
        }
    } else if (cover.left <= box.left && cover.right >= box.right) {
        if (cover.top <= box.top) {
            box.top = std::max(box.top, cover.bottom);
        } else if (cover.bottom >= box.bottom) {
            box.bottom = std::min(box.bottom, cover.top);
        }
    }
    return box;
}

/// How deep a box may be split in two, and its halves again, where an opaque one hides a corner.
constexpr int kCornerSplits = 3;

/// Calls `paint` with the parts of `box` that the opaque boxes from `cover` to `end` leave in
/// sight: one that hides a side cuts it, and one that hides a corner leaves two boxes, as where a
/// card lies on a stack of them.
template <typename Covers, typename Paint>
void ForEachUncovered(PixelBox box, Covers cover, Covers end, int splits, const Paint& paint) {
    for (; cover != end; ++cover) {
        box = Uncovered(box, cover->second);
        if (box.IsEmpty()) return;
        const PixelBox hidden = box.Meet(cover->second);
        if (splits == 0 || hidden.IsEmpty()) continue;
        const bool isAtLeft = hidden.left == box.left;
        const bool isAtTop = hidden.top == box.top;
        if ((isAtLeft || hidden.right == box.right) && (isAtTop || hidden.bottom == box.bottom)) {
            // The rows beside the corner, and those across the rest of the box.
            PixelBox beside{box.left, hidden.top, box.right, hidden.bottom};
            (isAtLeft ? beside.left : beside.right) = isAtLeft ? hidden.right : hidden.left;
            PixelBox across = box;
            (isAtTop ? across.top : across.bottom) = isAtTop ? hidden.bottom : hidden.top;
            ForEachUncovered(beside, cover + 1, end, splits - 1, paint);
            ForEachUncovered(across, cover + 1, end, splits - 1, paint);
            return;
        }
    }
    paint(box);
}

}  // namespace

std::vector<PixelBox> PixelPainter::Paint(const engine::DrawList& list, const PixelFrame& frame,
                                          bool isWhole) {
    const auto start = std::chrono::steady_clock::now();
    frame_ = frame;
    screen_ = {0, 0, frame.width, frame.height};
    isWhole_ = isWhole;
    std::vector<Look> looks;
    looks.reserve(list.items.size());
    for (const auto& item : list.items) {
        looks.push_back(std::visit([this](const auto& shape) { return LookOf(shape); }, item));
    }
    std::vector<PixelBox> boxes(looks.size());
    std::transform(looks.begin(), looks.end(), boxes.begin(),
                   [](const Look& look) { return look.box; });

    std::vector<PixelBox> changes =
        isWhole ? std::vector{screen_} : Changes(shown_, shownBoxes_, list, boxes);
    // The items that reach into a change, back to front, and the opaque boxes in a tile, with the
    // index of their item.
    std::vector<std::size_t> reaching;
    std::vector<std::pair<std::size_t, PixelBox>> covers;
    for (PixelBox& change : changes) {
        change = change.Meet(screen_);
        reaching.clear();
        for (std::size_t item = 0; item < looks.size(); ++item) {
            if (looks[item].source && !change.Meet(boxes[item]).IsEmpty()) reaching.push_back(item);
        }
        for (int top = change.top; top < change.bottom; top += kTile) {
            for (int left = change.left; left < change.right; left += kTile) {
                const PixelBox tile{left, top, std::min(left + kTile, change.right),
                                    std::min(top + kTile, change.bottom)};
                std::size_t first = reaching.size();
                while (first > 0 && looks[reaching[first - 1]].opaque.Meet(tile) != tile) --first;
                if (first == 0) {
                    Fill(frame, tile, Opaque(list.background));
                } else {
                    --first;
                }
                // What an opaque item above hides of one below is not painted twice.
                covers.clear();
                for (std::size_t index = first + 1; index < reaching.size(); ++index) {
                    const PixelBox cover = looks[reaching[index]].opaque.Meet(tile);
                    if (!cover.IsEmpty()) covers.emplace_back(reaching[index], cover);
                }
                auto coversAbove = covers.begin();
                for (std::size_t index = first; index < reaching.size(); ++index) {
                    const std::size_t item = reaching[index];
                    PixelBox within = tile.Meet(boxes[item]);
                    if (within.IsEmpty()) continue;
                    while (coversAbove != covers.end() && coversAbove->first <= item) ++coversAbove;
                    ForEachUncovered(
                        within, coversAbove, covers.end(), kCornerSplits,
                        [&](const PixelBox& part) {
                            std::visit(
                                [&](const auto& shape) { Paint(shape, *looks[item].source, part); },
                                list.items[item]);
                        });
                }
            }
        }
    }
    std::erase_if(changes, [](const PixelBox& box) { return box.IsEmpty(); });
    ReadAhead(list.ahead, start + kLinesAheadWithin);
    shown_ = list;
    shownBoxes_ = std::move(boxes);

    const float screenful = float(frame.width) * float(frame.height);
    pictures_.EndFrame(kSparePictures * screenful);
    lines_.EndFrame(kSpareLines * screenful);
    freedPixels_.clear();
    placed_.EndFrame(kSparePlacements * screenful, [this](Placed&& dropped) {
        freedPixels_.push_back(std::move(dropped.bitmap.pixels));
    });
    return changes;
}

// What is shown keeps its bitmaps, although only a part of the window may be painted.
PixelPainter::Look PixelPainter::LookOf(const engine::DrawQuad& quad) {
    const Bitmap* source = quad.sprite ? BitmapOf(quad) : &kWhite;
    if (!source || source->pixels.empty()) return {};
    const PixelBox clip = ClipBox(quad.clip).Meet(screen_);
    if (IsUpright(quad)) {
        const Corners corners = SnappedCorners(quad);
        const PixelBox box = clip.Meet(CoveredBy(corners));
        const auto [placement, area] = PlacementOf(quad, *source);
        if (!area.IsEmpty()) placed_.Touch(placement);
        const std::optional<TexelMap> map = TexelMap::Of(corners, quad.uv, source->size, 0, 1, 2);
        if (!map || Tint{quad.color}.alpha != 255) return {source, box};
        if (map->IsConstant()) {
            const Vec2 middle = (corners[0] + corners[2]) / 2.F;
            const bool isOpaque = Sample(*source, map->At(middle.x, middle.y)) >> 24 == 255;
            return {source, box, isOpaque ? box : PixelBox{}};
        }
        if (!KeepsAxesApart(*map) || std::abs(map->perX.x) < kTiny ||
            std::abs(map->perY.y) < kTiny) {
            return {source, box};
        }
        return {source, box, box.Meet(PixelsWithin(*map, source->opaque))};
    }
    const auto [placement, area] = PlacementOf(quad, *source);
    if (!area.IsEmpty()) placed_.Touch(placement);
    return {source, area};
}

PixelPainter::Look PixelPainter::LookOf(const engine::DrawText& text) {
    const Bitmap& line = BitmapOf(text);
    if (line.pixels.empty()) return {};
    return {&line, ClipBox(text.clip).Meet(screen_).Meet(CoveredBy(CornersOf(text, line)))};
}

Corners PixelPainter::CornersOf(const engine::DrawText& text, const Bitmap& line) const {
    const Vec2 anchorInLine{text.align * line.size.x,
                            line.baseline - InterFonts::kCapHeight * text.size / 2};
    const Vec2 topLeftAtRest = glm::round(text.anchor - anchorInLine);
    Corners corners = kWholeTexture;
    for (Vec2& corner : corners) {
        corner = text.anchor + (topLeftAtRest + corner * line.size - text.anchor) * text.stretch;
    }
    return corners;
}

std::pair<PixelPainter::Placement, PixelBox> PixelPainter::PlacementOf(const engine::DrawQuad& quad,
                                                                       const Bitmap& source) {
    const PixelBox clip = ClipBox(quad.clip).Meet(screen_);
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

void PixelPainter::Paint(const engine::DrawQuad& quad, const Bitmap& source,
                         const PixelBox& within) {
    const Tint tint{quad.color};
    if (IsUpright(quad)) {
        const Corners corners = SnappedCorners(quad);
        const std::optional<TexelMap> map = TexelMap::Of(corners, quad.uv, source.size, 0, 1, 2);
        if (!map) return;
        if (&source == &kWhite || map->IsConstant()) {
            const Vec2 middle = (corners[0] + corners[2]) / 2.F;
            const Word pixel = Premultiplied(Sample(source, map->At(middle.x, middle.y)));
            Fill(frame_, within, tint.Of(pixel));
            return;
        }
        if (map->IsOneToOne()) {
            const Vec2 first = glm::round(map->At(0.5F, 0.5F));
            Lay<true>(frame_, source, -int(first.x), -int(first.y), within, tint);
            return;
        }
    }
    // Anything else is resampled once for where it lies, and kept while it stays there.
    const std::pair<Placement, PixelBox> placing = PlacementOf(quad, source);
    const PixelBox& area = placing.second;
    if (area.IsEmpty()) return;
    if (IsUpright(quad)) {
        const engine::DrawQuad local = FromTopLeftOf(quad, area);
        const std::optional<TexelMap> map =
            TexelMap::Of(SnappedCorners(local), local.uv, source.size, 0, 1, 2);
        if (map && (KeepsAxesApart(*map) || SwapsAxes(*map)) &&
            (AreColumnsAlike(*map) || AreRowsAlike(*map))) {
            LayAlike(frame_, source, *map, area, within, tint);
            return;
        }
    }
    Placed& placed = placed_.Get(placing.first, [&] { return Place(quad, source, area); });
    MakeBlocks(placed, source,
               {within.left - area.left, within.top - area.top, within.right - area.left,
                within.bottom - area.top});
    Lay<false>(frame_, placed.bitmap, area.left, area.top, within, tint);
}

template <typename Resample>
void PixelPainter::ForEachBand(const PixelBox& area, const Resample& resample) const {
    const int height = area.bottom - area.top;
    if (!isWhole_ || std::size_t(area.right - area.left) * height < kPixelsToShare) {
        return resample(area);
    }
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

// Worked out from the top left of its pixels, a placement is the same wherever it is used.
PixelPainter::Placed PixelPainter::Place(const engine::DrawQuad& onScreen, const Bitmap& source,
                                         const PixelBox& pixels) {
    const int width = pixels.right - pixels.left;
    const int height = pixels.bottom - pixels.top;
    Placed placed{.quad = FromTopLeftOf(onScreen, pixels), .area = {0, 0, width, height}};
    const engine::DrawQuad& quad = placed.quad;
    const PixelBox& area = placed.area;
    Bitmap& bitmap = placed.bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.size = placed.size = {bitmap.width, bitmap.height};
    // An upright quad's resampling sets every pixel before any is laid, and a slanted one leaves
    // the pixels beyond its sides clear.
    bitmap.pixels = PixelsFor(std::size_t(bitmap.width) * bitmap.height, !IsUpright(quad));
    const auto shade = [&](const TexelMap& map, const auto& coverage) {
        return [&, map](int x, int y) {
            const Vec2 centre{float(x) + 0.5F, float(y) + 0.5F};
            const Word pixel = Premultiplied(Sample(source, map.At(centre.x, centre.y)));
            bitmap.pixels[std::size_t(y - area.top) * bitmap.width + (x - area.left)] =
                coverage(pixel, centre);
        };
    };
    const auto whole = [](Word pixel, Vec2 /*centre*/) { return pixel; };
    if (IsUpright(quad)) {
        const std::optional<TexelMap> map =
            TexelMap::Of(SnappedCorners(quad), quad.uv, source.size, 0, 1, 2);
        if (!map) {
            std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), 0);
            return placed;
        }
        // Opaque texels mix to opaque pixels, so that the table's felt is copied.
        bitmap.isOpaque = source.isOpaque;
        if (KeepsAxesApart(*map) || SwapsAxes(*map)) {
            // Of the cards in a hand, most of each lies under the next. A frame painted whole
            // shares the work among threads instead.
            if (!isWhole_) {
                placed.blocksAcross = (bitmap.width + kBlock - 1) / kBlock;
                placed.isMade.assign(
                    std::size_t(placed.blocksAcross) * ((bitmap.height + kBlock - 1) / kBlock),
                    false);
                return placed;
            }
            ForEachBand(area, [&](const PixelBox& rows) {
                ResampleApart(source, *map, rows, [&](int x, int y, Word pixel) {
                    bitmap.pixels[std::size_t(y - area.top) * bitmap.width + (x - area.left)] =
                        pixel;
                });
            });
            return placed;
        }
        const auto write = shade(*map, whole);
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) write(x, y);
        }
        return placed;
    }
    // A slanted side would be a staircase, so a whole sprite fades out over the pixel that the side
    // crosses. A slice meets its neighbours as they are.
    const bool isSoft = IsWhole(quad);
    const Corners reach = isSoft ? Grown(quad.corners, quad, 0.5F) : quad.corners;
    const Coverage edges{quad.corners};
    if (isSoft && IsParallelogram(quad.corners) && IsParallelogram(quad.uv)) {
        if (const auto map = TexelMap::Of(quad.corners, quad.uv, source.size, 0, 1, 2)) {
            Turn(source, *map, reach, edges, area, [&](int x, int y, Word pixel) {
                bitmap.pixels[std::size_t(y - area.top) * bitmap.width + (x - area.left)] = pixel;
            });
        }
        return placed;
    }
    const auto faded = [&](Word pixel, Vec2 centre) { return Scale(pixel, edges.At(centre)); };
    for (const auto& [first, second, third] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
        const std::optional<TexelMap> map =
            TexelMap::Of(quad.corners, quad.uv, source.size, first, second, third);
        if (!map) continue;
        if (isSoft) {
            ForEachPixelIn(reach[first], reach[second], reach[third], area, shade(*map, faded));
        } else {
            ForEachPixelIn(reach[first], reach[second], reach[third], area, shade(*map, whole));
        }
    }
    return placed;
}

void PixelPainter::Rest() {
    LayOutAhead(shown_.ahead, std::chrono::steady_clock::time_point::max());
    placed_.Trim(kSparePlacementsAtRest * float(screen_.Area()), [](Placed&& /*dropped*/) {});
    freedPixels_ = {};
}

std::vector<std::uint32_t> PixelPainter::PixelsFor(std::size_t count, bool isCleared) {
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

void PixelPainter::MakeBlocks(Placed& placed, const Bitmap& source, const PixelBox& part) const {
    if (placed.isMade.empty()) return;
    const PixelBox& area = placed.area;
    const std::optional<TexelMap> map =
        TexelMap::Of(SnappedCorners(placed.quad), placed.quad.uv, source.size, 0, 1, 2);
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

void PixelPainter::Paint(const engine::DrawText& text, const Bitmap& line, const PixelBox& within) {
    const Tint tint{text.color};
    const Corners corners = CornersOf(text, line);
    const std::optional<TexelMap> map = TexelMap::Of(corners, kWholeTexture, line.size, 0, 1, 2);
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
        part.resize(std::size_t(width * (within.bottom - within.top)));
        ResampleApart(line, *map, within, [&](int x, int y, Word pixel) {
            part[std::size_t((y - within.top) * width + (x - within.left))] = pixel;
        });
        const Layer<false> layer{tint, false};
        for (int y = within.top; y < within.bottom; ++y) {
            layer(Row(frame_, y), part.data() + (y - within.top) * width, within.left,
                  within.right);
        }
        return;
    }
    for (int y = within.top; y < within.bottom; ++y) {
        Word* row = Row(frame_, y);
        for (int x = within.left; x < within.right; ++x) {
            const Word texel = Sample(line, map->At(float(x) + 0.5F, float(y) + 0.5F));
            if (texel >> 24 != 0) row[x] = Over(row[x], tint.Of(Premultiplied(texel)));
        }
    }
}

const Bitmap* PixelPainter::BitmapOf(const engine::DrawQuad& quad) {
    const Atlas::Picture* picture = images_.PictureToPaint(quad);
    if (!picture) return nullptr;
    return &pictures_.Get(picture, [&] {
        const auto image = images_.MakeToPaint(*picture, quad.sprite);
        return image ? MakeBitmap(*image) : Bitmap{};
    });
}

const Bitmap& PixelPainter::BitmapOf(const engine::DrawText& text) {
    const Line key{text};
    return lines_.Get(key, [&] {
        const LineImage line = images_.Make(key);
        Bitmap bitmap = MakeBitmap(line.image);
        bitmap.baseline = float(line.baseline);
        return bitmap;
    });
}

void PixelPainter::ReadAhead(const std::vector<engine::DrawItem>& items,
                             std::chrono::steady_clock::time_point linesUntil) {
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
void PixelPainter::LayOutAhead(const std::vector<engine::DrawItem>& items,
                               std::chrono::steady_clock::time_point until) {
    for (const auto& item : items) {
        const auto* text = std::get_if<engine::DrawText>(&item);
        if (!text) continue;
        if (const Line key{*text}; lines_.Contains(key)) {
            lines_.Touch(key);
        } else if (std::chrono::steady_clock::now() < until) {
            BitmapOf(*text);
        }
    }
}

Bitmap PixelPainter::MakeBitmap(const Image& image) {
    Bitmap bitmap;
    bitmap.width = image.width;
    bitmap.height = image.height;
    bitmap.size = {image.width, image.height};
    bitmap.serial = ++lastSerial_;
    const std::size_t count = image.pixels.size();
    bitmap.pixels.resize(count);
    Word* const words = bitmap.pixels.data();
    std::uint8_t alphas = 255;
    std::size_t index = 0;
#ifdef __SSE2__
    // Four at a time: the bytes R, G, B, A of each are the word 0xAABBGGRR, whose red and blue
    // swap.
    const __m128i greenAndAlpha = _mm_set1_epi32(int(0xFF00FF00));
    const __m128i lowByte = _mm_set1_epi32(0xFF);
    __m128i allAlphas = _mm_set1_epi32(-1);
    for (; index + 4 <= count; index += 4) {
        const __m128i four =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(&image.pixels[index]));
        const __m128i red = _mm_slli_epi32(_mm_and_si128(four, lowByte), 16);
        const __m128i swapped =
            _mm_or_si128(_mm_and_si128(four, greenAndAlpha),
                         _mm_or_si128(red, _mm_and_si128(_mm_srli_epi32(four, 16), lowByte)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(words + index), swapped);
        allAlphas = _mm_and_si128(allAlphas, four);
    }
    alignas(16) Word lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), allAlphas);
    for (const Word lane : lanes) alphas &= std::uint8_t(lane >> 24);
#endif
    for (; index < count; ++index) {
        const Pixel pixel = image.pixels[index];
        alphas &= pixel.a;
        words[index] =
            Word(pixel.a) << 24 | Word(pixel.r) << 16 | Word(pixel.g) << 8 | Word(pixel.b);
    }
    bitmap.isOpaque = alphas == 255;
    bitmap.opaque = OpaqueMiddle(bitmap);
    return bitmap;
}

}  // namespace platform
