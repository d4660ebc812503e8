#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/drawing/bitmap.h"
#include "platform/drawing/chosen_blends.h"
#include "platform/drawing/texel_map.h"

// Bilinear resampling of a picture, as SDL's renderer does it, on unpremultiplied texels.

namespace platform {

inline Word TexelAt(const Bitmap& bitmap, int x, int y) {
    x = std::clamp(x, 0, bitmap.width - 1);
    y = std::clamp(y, 0, bitmap.height - 1);
    return bitmap.pixels[std::size_t(y) * bitmap.width + x];
}

/// `MixPremultiplied`, sooner where the four texels are alike or clear.
[[gnu::always_inline]] inline Word MixTexels(const Word (&corners)[4], Word across, Word down) {
    // Four equal texels mix to themselves, as in the flat middle of a card.
    if (corners[0] == corners[1] && corners[0] == corners[2] && corners[0] == corners[3]) {
        return Premultiplied(corners[0]);
    }
    const bool isClear = (corners[0] | corners[1] | corners[2] | corners[3]) >> 24 == 0;
    return isClear ? 0 : blends::MixPremultiplied(corners, across, down);
}

/// A point along one of a picture's axes, in texels: the texel at or before it, and how far it lies
/// beyond that one, in 256ths, from 0 to 255. A point within a rounding below a whole number is
/// taken as that number.
struct Along {
    explicit Along(float texel) {
        // Faster than std::floor, for any texel that a quad can reach. The sum rounds such a point
        // up to the whole number, so that it lies a little before `whole`: its part is 0.
        constexpr int kBelowAny = 1 << 16;
        whole = int(texel + kBelowAny) - kBelowAny;
        part = Word(std::max(texel - float(whole), 0.F) * 256);
    }

    int whole;
    Word part;
};

/// Bilinear, with the edges' texels carried on beyond them.
inline Word Sample(const Bitmap& bitmap, engine::Vec2 texel) {
    const Along alongX{texel.x};
    const Along alongY{texel.y};
    const int x = alongX.whole;
    const int y = alongY.whole;
    const Word across = alongX.part;
    const Word down = alongY.part;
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
    return Bilinear(texels, across, down);
}

/// Of a map that keeps the axes apart or swaps them, the two texels along one of the picture's
/// axes that a column or a row of pixels takes, and how far it lies from the first, in 256ths.
struct TexelStep {
    static TexelStep At(float texel, int count) {
        const Along along{texel};
        return {std::clamp(along.whole, 0, count - 1), std::clamp(along.whole + 1, 0, count - 1),
                along.part};
    }

    int first;
    int second;
    Word part;
};

template <typename Emit>
void ResampleApart(const Bitmap& source, const TexelMap& map, const PixelBox& box,
                   const Emit& emit);

/// Resamples a box of pixels for a map that keeps the axes apart or swaps them: which texels each
/// column and each row takes is worked out once. Only `ResampleApart` makes one, for the length of
/// the call, so that the picture and `emit` that it refers to outlive it.
template <typename Emit>
class ApartResampler {
    friend void ResampleApart<Emit>(const Bitmap& source, const TexelMap& map, const PixelBox& box,
                                    const Emit& emit);

    ApartResampler(const Bitmap& source, const TexelMap& map, const PixelBox& box, const Emit& emit)
        : source_(source),
          map_(map),
          box_(box),
          emit_(emit),
          isSwapped_(!KeepsAxesApart(map)),
          areColumnsAlike_(AreColumnsAlike(map)),
          areRowsAlike_(AreRowsAlike(map)) {}

    void operator()() const {
        thread_local std::vector<TexelStep> columns;
        columns.clear();
        for (int x = box_.left; x < box_.right; ++x) {
            const float centre = float(x) + 0.5F;
            columns.push_back(
                isSwapped_ ? TexelStep::At(map_.origin.y + map_.perX.y * centre, source_.height)
                           : TexelStep::At(map_.origin.x + map_.perX.x * centre, source_.width));
        }
        thread_local std::vector<Word> firstRow;
        firstRow.clear();
        for (int y = box_.top; y < box_.bottom; ++y) {
            if (areRowsAlike_ && y > box_.top) {
                for (int x = box_.left; x < box_.right; ++x) emit_(x, y, firstRow[x - box_.left]);
            } else {
                ResampleRow(columns, y, firstRow);
            }
        }
    }

    void ResampleRow(const std::vector<TexelStep>& columns, int y,
                     std::vector<Word>& firstRow) const {
        const float centre = float(y) + 0.5F;
        const TexelStep row =
            isSwapped_ ? TexelStep::At(map_.origin.x + map_.perY.x * centre, source_.width)
                       : TexelStep::At(map_.origin.y + map_.perY.y * centre, source_.height);
        if (areColumnsAlike_) {
            const Word pixel = PixelAt(columns.front(), row);
            for (int x = box_.left; x < box_.right; ++x) emit_(x, y, pixel);
            if (areRowsAlike_) firstRow.assign(columns.size(), pixel);
        } else if (!isSwapped_ && !areRowsAlike_) {
            ResampleBetween(columns, y, row);
        } else {
            for (int x = box_.left; x < box_.right; ++x) {
                const Word pixel = PixelAt(columns[std::size_t(x - box_.left)], row);
                if (areRowsAlike_) firstRow.push_back(pixel);
                emit_(x, y, pixel);
            }
        }
    }

    /// A row of pixels that lies between two rows of texels.
    void ResampleBetween(const std::vector<TexelStep>& columns, int y, const TexelStep& row) const {
        const Word* upper = Texels() + std::ptrdiff_t(row.first) * source_.width;
        const Word* lower = Texels() + std::ptrdiff_t(row.second) * source_.width;
        for (int x = box_.left; x < box_.right; ++x) {
            const TexelStep& column = columns[std::size_t(x - box_.left)];
            const Word corners[] = {upper[column.first], upper[column.second], lower[column.first],
                                    lower[column.second]};
            emit_(x, y, MixTexels(corners, column.part, row.part));
        }
    }

    [[gnu::always_inline]] Word PixelAt(const TexelStep& column, const TexelStep& row) const {
        // Along the picture's rows, and down its columns.
        const TexelStep& across = isSwapped_ ? row : column;
        const TexelStep& down = isSwapped_ ? column : row;
        const Word corners[] = {At(across.first, down.first), At(across.second, down.first),
                                At(across.first, down.second), At(across.second, down.second)};
        return MixTexels(corners, across.part, down.part);
    }

    const Word* Texels() const { return source_.pixels.data(); }
    Word At(int x, int y) const { return Texels()[std::ptrdiff_t(y) * source_.width + x]; }

    const Bitmap& source_;
    TexelMap map_;
    PixelBox box_;
    const Emit& emit_;
    bool isSwapped_;
    bool areColumnsAlike_;
    bool areRowsAlike_;
};

/// Calls `emit(x, y, pixel)` with each pixel of the box, premultiplied, for a map that keeps the
/// axes apart or swaps them.
template <typename Emit>
void ResampleApart(const Bitmap& source, const TexelMap& map, const PixelBox& box,
                   const Emit& emit) {
    if (!box.IsEmpty()) ApartResampler<Emit>{source, map, box, emit}();
}

/// Sets the pixel (x, y) of `into` to the sample of `source` at its centre, premultiplied, as
/// `fade(pixel, centre)` leaves it.
template <typename Fade>
auto Shader(Bitmap& into, const Bitmap& source, const TexelMap& map, const Fade& fade) {
    return [&into, &source, fade, map](int x, int y) {
        const engine::Vec2 centre{float(x) + 0.5F, float(y) + 0.5F};
        const Word pixel = Premultiplied(Sample(source, map.At(centre.x, centre.y)));
        into.pixels[std::size_t(y) * into.width + x] = fade(pixel, centre);
    };
}

}  // namespace platform
