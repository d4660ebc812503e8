#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/pictures/image.h"

namespace platform {
namespace {

/// The two pixels of a line, of any format: the first opaque, the second see-through and, when
/// asked, in the colour key.
SDL_Surface* Line(std::uint32_t format, Pixel first, Pixel second, bool isKeyed) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 0, format);
    if (surface->format->palette) {
        const SDL_Color colours[] = {{first.r, first.g, first.b, first.a},
                                     {second.r, second.g, second.b, second.a}};
        SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
    }
    for (const auto& [x, pixel] : {std::pair{0, first}, {1, second}}) {
        const std::uint32_t value =
            SDL_MapRGBA(surface->format, pixel.r, pixel.g, pixel.b, pixel.a);
        const SDL_Rect place{x, 0, 1, 1};
        SDL_FillRect(surface, &place, value);
        if (x == 1 && isKeyed) SDL_SetColorKey(surface, SDL_TRUE, value);
    }
    return surface;
}

TEST(Image, TakesTheColoursOfASurfaceInAnyFormat) {
    constexpr Pixel kOpaque{10, 20, 30, 255};
    constexpr Pixel kSeeThrough{200, 100, 50, 128};
    struct Case {
        std::uint32_t format;
        bool isKeyed;
        Pixel second;
    };
    const Case cases[] = {
        // format                  keyed   the second pixel becomes
        {SDL_PIXELFORMAT_RGBA32, false, kSeeThrough},    // as pictures are decoded
        {SDL_PIXELFORMAT_ARGB8888, false, kSeeThrough},  // as lines are rasterised
        {SDL_PIXELFORMAT_INDEX8, false, kSeeThrough},    // with the alpha of its palette
        {SDL_PIXELFORMAT_RGB24, false, {200, 100, 50, 255}},
        {SDL_PIXELFORMAT_INDEX8, true, {200, 100, 50, 0}},
    };
    for (const Case& line : cases) {
        SCOPED_TRACE(SDL_GetPixelFormatName(line.format) +
                     std::string(line.isKeyed ? " keyed" : ""));
        const std::optional<Image> image =
            Image::Take(Line(line.format, kOpaque, kSeeThrough, line.isKeyed));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, 2);
        EXPECT_EQ(image->height, 1);
        EXPECT_EQ(image->At(0, 0), kOpaque);
        EXPECT_EQ(image->At(1, 0), line.second);
    }
    EXPECT_FALSE(Image::Take(nullptr));
}

}  // namespace
}  // namespace platform
