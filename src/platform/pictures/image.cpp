#include "platform/pictures/image.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <stdexcept>

#include "platform/owned.h"
#include "platform/shared_library.h"

namespace platform {
namespace {

struct ImageLibrary : SharedLibrary {
    // Once, so that pictures can be decoded on several threads from the first.
    ImageLibrary() : SharedLibrary("libSDL2_image-2.0.so.0") { IMG_Init(IMG_INIT_PNG); }

    PLATFORM_IMPORT(IMG_Init);
    PLATFORM_IMPORT(IMG_LoadPNG_RW);
    PLATFORM_IMPORT(IMG_SavePNG_RW);
};

const ImageLibrary& Library() {
    static const ImageLibrary library;
    return library;
}

/// SDL shares one description of each pixel format among the surfaces of every thread, and frees
/// it with the last of them, under a lock of its own that ThreadSanitizer cannot see. Then a thread
/// that reads a surface's format may seem to race with another that freed or made that memory. So
/// the formats of decoded pictures, of rasterised lines and of images are made once, before any
/// thread can use them, and kept.
void KeepPixelFormats() {
    static const bool isKept = [] {
        for (const std::uint32_t format :
             {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ARGB8888}) {
            SDL_AllocFormat(format);
        }
        return true;
    }();
    (void)isKept;
}

}  // namespace

void EndDecodingThread() { SDL_TLSCleanup(); }

std::optional<Image> Image::FromPng(std::string_view bytes) {
    KeepPixelFormats();
    const Owned<SDL_RWops> source{SDL_RWFromConstMem(bytes.data(), int(bytes.size()))};
    if (!source) return std::nullopt;
    return Take(Library().IMG_LoadPNG_RW(source.get()));
}

std::optional<Image> Image::Take(SDL_Surface* surface) {
    KeepPixelFormats();
    Owned<SDL_Surface> owned{surface};
    if (owned && SDL_ISPIXELFORMAT_INDEXED(owned->format->format)) {
        owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!owned) return std::nullopt;
    Image image{owned->w, owned->h};
    SDL_ConvertPixels(owned->w, owned->h, owned->format->format, owned->pixels, owned->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.Pitch());
    return image;
}

std::string Image::ToPng() const {
    const Owned<SDL_Surface> surface{NewSurface()};
    // Even noise grows by no more than a byte to a row, and the headers.
    std::string bytes(2 * pixels.size() * sizeof(Pixel) + 1024, '\0');
    const Owned<SDL_RWops> sink{SDL_RWFromMem(bytes.data(), int(bytes.size()))};
    if (Library().IMG_SavePNG_RW(surface.get(), sink.get(), 0) != 0)
        throw std::runtime_error(SDL_GetError());
    bytes.resize(SDL_RWtell(sink.get()));
    return bytes;
}

SDL_Surface* Image::NewSurface() const {
    KeepPixelFormats();
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                              Pitch(), SDL_PIXELFORMAT_RGBA32);
}

}  // namespace platform
