#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace platform {

/// Its alpha is not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// For a thread that has decoded pictures and is about to end: frees what the libraries kept for
/// it, such as the text of an error.
void EndDecodingThread();

/// A picture in main memory, row by row from the top.
struct Image {
    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(width * height) {}

    /// Gives nothing for bytes that are not a PNG.
    static std::optional<Image> FromPng(std::string_view bytes);
    /// Copies a surface and frees it. Gives nothing for null.
    static std::optional<Image> Take(SDL_Surface* surface);
    std::string ToPng() const;
    /// A surface for the caller to read and free. It shares these pixels.
    SDL_Surface* NewSurface() const;

    /// Bytes to a row.
    int Pitch() const { return width * int(sizeof(Pixel)); }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    Pixel At(int x, int y) const { return pixels[y * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace platform
