#include "platform/pictures/image.h"

#include <SDL_surface.h>
#include <png.h>

#include <stdexcept>

#include "platform/owned.h"

namespace platform {

std::optional<Image> Image::FromPng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    Image image{int(png.width), int(png.height)};
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

std::optional<Image> Image::Take(SDL_Surface* surface) {
    const Owned<SDL_Surface> owned{surface};
    if (!owned) return std::nullopt;
    Image image{owned->w, owned->h};
    SDL_ConvertPixels(owned->w, owned->h, owned->format->format, owned->pixels, owned->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.Pitch());
    return image;
}

std::string Image::ToPng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width),
                  .height = png_uint_32(height),
                  .format = PNG_FORMAT_RGBA};
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, ' ');
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(png.message);
    }
    bytes.resize(length);
    return bytes;
}

SDL_Surface* Image::NewSurface() const {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                              Pitch(), SDL_PIXELFORMAT_RGBA32);
}

}  // namespace platform
