#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "platform/drawing/damage.h"
#include "platform/drawing/pixel_painter.h"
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

/// In points, what the system draws around a window, such as its title bar.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool operator==(const WindowFrame&) const = default;
};

/// `wanted` where it fits into `room` with `frame` around it, else the largest size of its shape
/// that does, to the nearest point below; never smaller than `kSmallestWindow`.
WindowSize FittedSize(WindowSize wanted, WindowSize room, WindowFrame frame);

/// How the window's pixels are made.
enum class Drawing {
    /// On the processor, into the window's own frame buffer, and only where they change.
    Software,
    /// By SDL's renderer, which uses a graphics card if there is one, and paints whole frames.
    Accelerated,
};

/// SDL itself, and the one window with its frame buffer or its renderer. It is hidden until
/// `Show`.
class Window {
public:
    enum class Display { Real, None };

    /// Throws `std::runtime_error` when there is no display or no way to draw on it.
    Window(WindowSize size, Display display, Drawing drawing = Drawing::Accelerated);

    /// Null when the window is drawn in software.
    SDL_Renderer* Renderer() { return renderer_.get(); }
    engine::Vec2 PixelSize() const;
    float PixelsPerPoint() const;

    /// The pixels to paint in software, and whether they are new since the last call, so that
    /// nothing of the last picture is in them.
    std::pair<PixelFrame, bool> Frame();

    /// In points: the part of the window's display that windows may cover, or nothing where the
    /// system cannot tell.
    std::optional<WindowSize> UsableSize() const;
    /// Gives the window a size that the user cannot change, in the middle of that part.
    void FixSize(WindowSize size);
    /// Where the window and its frame would not fit into that part, gives it the largest size of
    /// the shape of `wanted` with which they do, in the middle of it. Until the window is first
    /// shown, the system may not know its frame, which is then taken to be nothing; so this is
    /// done again then.
    void FitScreen(WindowSize wanted);

    void SetIcon(const Image& icon);
    void SetVSync(bool isOn);
    /// The renderer puts its work off; after this a `Present` has only to show it.
    void FinishPainting();
    void Show();
    /// Shows what has been painted. A frame buffer shows only the boxes named.
    void Present(std::span<const PixelBox> boxes);
    /// The driver holds all that made the last frame until the next is begun, which this does.
    void ReleaseLastFrame();
    /// What the renderer has painted and not yet presented.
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
    SDL_Surface* surface_ = nullptr;
    /// Painted here first when the frame buffer has pixels of another kind.
    std::vector<std::uint32_t> ownPixels_;
    PixelFrame frame_;
};

}  // namespace platform
