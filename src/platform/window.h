#pragma once

#include "engine/base/math.h"
#include "platform/owned.h"
#include "platform/pictures/image.h"

namespace platform {

/// In points, of which a high-density display has fewer than pixels.
struct WindowSize {
    int width = 1280;
    int height = 720;

    bool operator==(const WindowSize&) const = default;
};

inline constexpr WindowSize kSmallestWindow{320, 180};

/// SDL itself, and the one window with its renderer. It is hidden until `Show`.
class Window {
public:
    enum class Display { Real, None };

    /// Throws `std::runtime_error` when there is no display or no way to draw on it.
    Window(WindowSize size, Display display);

    SDL_Renderer& Renderer() { return *renderer_; }
    engine::Vec2 PixelSize() const;
    float PixelsPerPoint() const;

    void SetIcon(const Image& icon);
    void SetVSync(bool isOn);
    /// The renderer puts its work off; after this a `Present` has only to show it.
    void FinishPainting();
    void Show();
    void Present();
    /// The driver holds all that made the last frame until the next is begun, which this does.
    void ReleaseLastFrame();
    /// What has been painted and not yet presented.
    Image ReadPixels();

private:
    struct Video {
        explicit Video(Display display);
        ~Video();
    };

    Video video_;
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    bool isVSyncOn_ = false;
};

}  // namespace platform
