#pragma once

#include <memory>

struct SDL_RWops;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

struct SdlDeleter {
    void operator()(SDL_RWops* stream) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
    /// Memory that SDL allocated.
    void operator()(void* memory) const;
};

/// Owns one of SDL's objects.
template <typename T>
using Owned = std::unique_ptr<T, SdlDeleter>;

}  // namespace platform
