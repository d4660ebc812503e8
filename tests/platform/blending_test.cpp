/*
 * Holds the code that blends four pixels at a time with SSE2 to the results of the scalar code,
 * word for word. Both get the same texels and grounds, and whole buffers are compared, so a write
 * outside the given range shows as well as a wrong colour. Those comparisons are built only where
 * SSE2 is available; the tests at the end check the arithmetic itself against exact numbers. A
 * Word holds alpha, red, green and blue from the high byte down.
 */
#include "platform/drawing/blending.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/drawing/blending_sse2.h"
#include "platform/drawing/chosen_blends.h"
#include "platform/drawing/slanted_quads.h"

namespace platform {
namespace {

using engine::Color;

/// Pixels of every kind: clear, faint, see-through, opaque, and of the greys that round the most.
std::vector<Word> Assorted(std::size_t count, bool isPremultiplied) {
    // A fixed seed gives the same pixels in each run. The ten below come first, so a smaller count
    // still returns ten.
    std::mt19937 random{7};
    std::vector<Word> pixels{0,          0xFF000000, 0xFFFFFFFF, 0x01010101, 0x80808080,
                             0x7F7F7F7F, 0xFE123456, 0x01FFFFFF, 0x80FF0000, 0x00FFFFFF};
    if (isPremultiplied) {
        for (Word& pixel : pixels) pixel = Premultiplied(pixel);
    }
    while (pixels.size() < count) {
        const Word alpha = std::vector<Word>{0, 1, 127, 128, 200, 254, 255}[random() % 7];
        const auto channel = [&] {
            // A premultiplied channel cannot exceed its alpha, so it is drawn from 0 to alpha.
            return isPremultiplied ? random() % (alpha + 1) : random() % 256;
        };
        pixels.push_back(alpha << 24 | channel() << 16 | channel() << 8 | channel());
    }
    return pixels;
}

/// A card turned a little, resampled with its sides faded, as the painter keeps it.
std::vector<Word> TurnedCard(bool isWhole) {
    Bitmap source{8, 8, std::vector<Word>(64, 0xFFC04020)};
    for (int texel = 0; texel < 64; texel += 3) source.pixels[texel] = 0x80FFFFFF;
    // Has to follow the loop, which also writes texel 0.
    source.pixels[0] = 0;
    Bitmap into{24, 24, std::vector<Word>(24 * 24, 0)};
    // At 0.5 the quad shows only a quarter of the picture, the slice whose sides are not faded.
    const float uv = isWhole ? 1.F : 0.5F;
    const engine::DrawQuad quad{
        engine::Sprite{"card"},
        {engine::Vec2{4.3F, 2.1F}, {21.7F, 5.4F}, {18.2F, 22.6F}, {1.9F, 19.3F}},
        {engine::Vec2{0, 0}, {uv, 0}, {uv, uv}, {0, uv}},
        engine::kWhite,
        {{0, 0}, {24, 24}}};
    ResampleSlanted(quad, source, into);
    return into.pixels;
}

#ifdef __SSE2__

TEST(Blends, MixFourTexelsTheSameFourAtATimeAsOneAtATime) {
    const std::vector<Word> texels = Assorted(64, false);
    // The window of four moves on by one texel, so that the same texel comes up in different
    // places of it.
    for (std::size_t first = 0; first + 4 <= texels.size(); ++first) {
        for (const Word across : {0, 1, 64, 127, 128, 200, 255}) {
            for (const Word down : {0, 1, 100, 128, 255}) {
                EXPECT_EQ(sse2::MixPremultiplied(&texels[first], across, down),
                          scalar::MixPremultiplied(&texels[first], across, down))
                    << first << " " << across << " " << down;
            }
        }
    }
}

TEST(Blends, FillTheSameFourAtATimeAsOneAtATime) {
    // The bitmap is 13 by 3, or 39 pixels; the fortieth lies beyond it and shows a write past the
    // end.
    const std::vector<Word> grounds = Assorted(40, true);
    for (const Word colour : {0x00000000U, 0x40404040U, 0x80402010U, 0xFE00FE00U, 0xFF123456U}) {
        // Widths from 0 to 13 at three starting points take in the empty box, whole groups of four
        // and each remainder of 1 to 3.
        for (int left = 0; left < 3; ++left) {
            for (int right = left; right <= 13; ++right) {
                std::vector<Word> scalarPixels = grounds;
                std::vector<Word> sse2Pixels = grounds;
                const PixelBox box{left, 0, right, 3};
                scalar::Fill({scalarPixels.data(), 13, 3, 13}, box, colour);
                sse2::Fill({sse2Pixels.data(), 13, 3, 13}, box, colour);
                EXPECT_EQ(sse2Pixels, scalarPixels)
                    << std::hex << colour << std::dec << " " << left << "-" << right;
            }
        }
    }
}

template <bool isStraight>
void ExpectLaidAlike(const char* what, const std::vector<Word>& texels, Color tint, bool isOpaque) {
    // The ground goes three pixels beyond the texels, so a last group of four written in full,
    // where only one pixel was due, would show.
    const std::vector<Word> ground = Assorted(texels.size() + 3, true);
    const Tint tinted{tint};
    const scalar::Layer<isStraight> oneAtATime{tinted, isOpaque};
    const sse2::Layer<isStraight> fourAtATime{tinted, isOpaque};
    for (int left = 0; left < 3; ++left) {
        for (int right = left; right <= int(texels.size()); right += 1) {
            std::vector<Word> scalarRow = ground;
            std::vector<Word> sse2Row = ground;
            oneAtATime(scalarRow.data(), texels.data(), left, right);
            fourAtATime(sse2Row.data(), texels.data(), left, right);
            // A failed ASSERT leaves only this function, so the next tint and case are still
            // tried.
            ASSERT_EQ(sse2Row, scalarRow)
                << what << ", straight " << isStraight << ", tint " << tint.r << " " << tint.g
                << " " << tint.b << " " << tint.a << ", " << left << "-" << right;
        }
    }
}

TEST(Blends, LayTheSameFourAtATimeAsOneAtATime) {
    const std::vector<Word> opaque(12, 0xFF336699);
    const std::vector<Word> clear(12, 0);
    struct Case {
        const char* what;
        std::vector<Word> texels;
        // Passed on to both layers; set only for texels whose alpha is 255 throughout.
        bool isOpaque;
    };
    const Case cases[] = {
        {"see-through texels", Assorted(41, true), false},
        {"opaque texels, copied when not tinted", opaque, true},
        {"clear texels", clear, false},
        {"a card turned, with its sides faded", TurnedCard(true), false},
        {"a slice turned, whose sides are not faded", TurnedCard(false), false},
    };
    const Color tints[] = {
        engine::kWhite,           engine::kWhite.WithAlpha(0.5F), engine::kWhite.WithAlpha(0.01F),
        Color{1, 0.5F, 0.25F, 1}, Color{0.2F, 0.9F, 0.4F, 0.7F},  Color{0, 0, 0, 1},
    };
    for (const Case& test : cases) {
        for (const Color tint : tints) {
            ExpectLaidAlike<false>(test.what, test.texels, tint, test.isOpaque);
        }
    }
    // As a picture that lies on whole pixels is laid, straight from its bitmap.
    for (const Color tint : tints) {
        ExpectLaidAlike<true>("straight texels", Assorted(41, false), tint, false);
        ExpectLaidAlike<true>("opaque straight texels", opaque, tint, true);
    }
}

TEST(Blends, TurnDecodedPixelsIntoTheSameWordsFourAtATime) {
    std::vector<Pixel> pixels;
    for (const Word word : Assorted(23, false)) {
        // Pixel takes red, green, blue and alpha, so the bytes of the word are picked out in that
        // order.
        pixels.push_back({std::uint8_t(word >> 16), std::uint8_t(word >> 8), std::uint8_t(word),
                          std::uint8_t(word >> 24)});
    }
    const std::vector<Pixel> opaque(9, Pixel{1, 2, 3, 255});
    for (const auto& picture : {pixels, opaque}) {
        // Each count from nothing to the whole picture is tried, and what the call returns is
        // compared as well as the words.
        for (std::size_t count = 0; count <= picture.size(); ++count) {
            std::vector<Word> scalarWords(count);
            std::vector<Word> sse2Words(count);
            EXPECT_EQ(sse2::ToWords(picture.data(), count, sse2Words.data()),
                      scalar::ToWords(picture.data(), count, scalarWords.data()))
                << count;
            EXPECT_EQ(sse2Words, scalarWords) << count;
        }
    }
}

#endif

TEST(Blends, ScaleEachChannelToTheNearest255th) {
    for (Word channel = 0; channel < 256; ++channel) {
        for (Word scale = 0; scale < 256; ++scale) {
            // channel * scale / 255 is never half way between two whole numbers.
            const Word nearest = (2 * channel * scale + 255) / 510;
            // The channel is tried in each byte of the word, and the other bytes must stay 0.
            for (const int shift : {0, 8, 16, 24}) {
                ASSERT_EQ(Scale(channel << shift, scale), nearest << shift)
                    << channel << " times " << scale << ", shifted by " << shift;
            }
#ifdef __SSE2__
            const __m128i lanes =
                sse2::Times(_mm_set1_epi16(short(channel)), _mm_set1_epi16(short(scale)));
            // Both factors fill all the lanes alike, so reading the lowest 16 bits is enough.
            ASSERT_EQ(_mm_cvtsi128_si32(lanes) & 0xFFFF, int(nearest))
                << channel << " times " << scale << ", four at a time";
#endif
        }
    }
}

TEST(Blends, LayAPremultipliedPixelOverAnother) {
    EXPECT_EQ(Over(0xFF0000FF, 0xFFFF0000), 0xFFFF0000) << "opaque hides";
    EXPECT_EQ(Over(0xFF0000FF, 0), 0xFF0000FF) << "clear shows what is below";
    // The half red is already premultiplied. Blue keeps 255 - 128 = 127, or 7F, and alpha is 128 +
    // 127 = 255.
    EXPECT_EQ(Over(0xFF0000FF, 0x80800000), 0xFF80007F) << "half and half";
    EXPECT_EQ(Premultiplied(0x80FFFFFF), 0x80808080);
    EXPECT_EQ(Tint(Color{1, 0, 0, 1}).Of(0xFF808080), 0xFF800000);
}

}  // namespace
}  // namespace platform
