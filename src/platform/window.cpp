/*
 * Opens the one SDL window and gets pictures onto it, through SDL's renderer or through a frame
 * buffer painted on the processor. `renderer_` tells the two ways apart: where it is null, `Frame`
 * hands out the pixels to paint and `Present` copies the changed boxes to the screen. The window
 * starts hidden, so that `FitScreen` can ask X11 for the size of the frame and settle size and
 * place before `Show`. Failures while opening the window or reading it back throw with SDL's own
 * message, while a frame that cannot be learnt is put up with.
 */
#include "platform/window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "engine/base/log.h"
#include "platform/shared_library.h"

namespace platform {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL ends up with a driver that shows nothing when there is no display.
void ChooseRealDriver() {
    if (IsSet("SDL_VIDEODRIVER")) return;
    const bool hasX11 = IsSet("DISPLAY");
    const bool hasWayland = IsSet("WAYLAND_DISPLAY");
    if (!hasX11 && !hasWayland) throw std::runtime_error("there is no display to open a window on");
    // SDL tries the drivers in the order listed, so X11 comes first where both are there, and
    // Wayland is what it falls back on.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : hasX11 ? "x11,wayland" : "wayland");
}

std::optional<SDL_Rect> UsableArea(SDL_Window* window) {
    SDL_Rect area{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return std::nullopt;
    return area;
}

/// Nothing where the system cannot tell, as on Wayland, or on X before a window manager has framed
/// the window.
WindowFrame FrameOf(SDL_Window* window) {
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
        return {};
    return frame;
}

/// SDL has loaded it already.
struct X11Frames : SharedLibrary {
    X11Frames() : SharedLibrary("libX11.so.6") {}

    PLATFORM_IMPORT(XInternAtom);
    PLATFORM_IMPORT(XDefaultRootWindow);
    PLATFORM_IMPORT(XGetWindowProperty);
    PLATFORM_IMPORT(XFree);
    PLATFORM_IMPORT(XSendEvent);
    PLATFORM_IMPORT(XFlush);

    /// The values of a property of 32-bit ones, which are none where there is no such property.
    std::vector<unsigned long> Values(Display* display, ::Window window, Atom property,
                                      Atom type) const {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> values;
        if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType,
                               &format, &count, &left, &data) == Success &&
            actualType == type && format == 32) {
            // Xlib hands over 32-bit values as longs, which take 8 bytes each on 64-bit Linux, so
            // they must not be read as 32-bit integers.
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            values.assign(longs, longs + count);
        }
        if (data) XFree(data);
        return values;
    }
};

constexpr auto kLongestFrameWait = std::chrono::milliseconds{100};

/// Has the window manager say what it will put around the window before it is shown, where it
/// can, so that the window fits the screen from the first. SDL asks only once it is shown.
void AskForFrame(SDL_Window* window) {
    SDL_SysWMinfo system;
    // SDL checks this version before it fills in the rest, and fails if it is not set.
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return;
    Display* const display = system.info.x11.display;
    const ::Window xWindow = system.info.x11.window;
    try {
        // Loaded at the first call that gets this far and kept from then on. If loading throws,
        // the static stays unmade and the next call tries again.
        static const X11Frames x11;
        const ::Window root = x11.XDefaultRootWindow(display);
        const Atom request = x11.XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
        const Atom extents = x11.XInternAtom(display, "_NET_FRAME_EXTENTS", False);
        const std::vector<unsigned long> supported =
            x11.Values(display, root, x11.XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM);
        // A window manager that does not list the request would not answer, and the wait below
        // would run to its end for nothing.
        if (std::find(supported.begin(), supported.end(), request) == supported.end()) return;

        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = xWindow;
        event.xclient.message_type = request;
        event.xclient.format = 32;
        // The request goes to the root window with these masks because that is where a window
        // manager listens; the window it is about is named in the event.
        x11.XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask,
                       &event);
        x11.XFlush(display);
        // The window manager answers at once, or never.
        const auto latest = std::chrono::steady_clock::now() + kLongestFrameWait;
        // The answer is a property of four widths, one for each side. They are only waited for
        // here, as `FrameOf` later gets them from SDL. The property is read before the clock, so
        // an answer that is already there costs no sleep.
        while (x11.Values(display, xWindow, extents, XA_CARDINAL).size() != 4) {
            if (std::chrono::steady_clock::now() > latest) return;
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
    } catch (const std::runtime_error& error) {
        // Without the library or one of its functions the frame just stays unknown, which is no
        // reason to stop.
        engine::LogDebug(error.what());
    }
}

}  // namespace

// Tries the full width first, then the full height if that comes out too tall. With 1280 by 720
// wanted and a title bar of 30, a room of 1000 by 700 leaves 1000 by 670 and gives 1000 by 562. A
// room of 1280 by 600 leaves a height of 570; the full width would need 720, so the result is 1013
// by 570. The lower limit is applied to each side by itself, so in a tiny room the result can be
// larger than the room.
WindowSize FittedSize(WindowSize wanted, WindowSize room, WindowFrame frame) {
    const int width = room.width - frame.left - frame.right;
    const int height = room.height - frame.top - frame.bottom;
    if (wanted.width <= width && wanted.height <= height) return wanted;
    // The product is taken in 64 bits, so that it cannot overflow before the division.
    WindowSize fitted{width, int(std::int64_t{width} * wanted.height / wanted.width)};
    if (fitted.height > height) {
        fitted = {int(std::int64_t{height} * wanted.width / wanted.height), height};
    }
    return {std::max(fitted.width, kSmallestWindow.width),
            std::max(fitted.height, kSmallestWindow.height)};
}

// The hints come before `SDL_Init`, since the driver is chosen there.
Window::Video::Video(Display display) {
    if (display == Display::Real) {
        ChooseRealDriver();
    } else {
        // At this priority the hint wins even over SDL_VIDEODRIVER in the environment, which a
        // plain `SDL_SetHint` would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_APP_NAME, "Card Table");
    // With this and the next hint, one touch or click does not arrive a second time as an event of
    // the other kind.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
}

// `video_` is the first member of `Window` and so the last destroyed: SDL shuts down after the
// window and renderer are gone, also when the constructor of `Window` throws halfway.
Window::Video::~Video() { SDL_Quit(); }

Window::Window(WindowSize size, Display display, Drawing drawing) : video_(display) {
    // Otherwise SDL would try the graphics driver, only to see whether it is fast.
    if (drawing == Drawing::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_.reset(SDL_CreateWindow(
        "Card Table", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) Fail("cannot open a window");
    if (drawing == Drawing::Accelerated) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
        if (!renderer_) Fail("cannot draw in the window");
    } else if (!Frame().first.pixels) {
        Fail("cannot draw in the window");
    }
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.width, kSmallestWindow.height);
}

engine::Vec2 Window::PixelSize() const {
    int width = 0;
    int height = 0;
    if (renderer_) {
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    } else {
        SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    }
    return {width, height};
}

std::pair<PixelFrame, bool> Window::Frame() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) return {};
    // A frame buffer made anew may have the old one's address, so each is marked as seen.
    if (surface->userdata == this) return {frame_, false};
    surface->userdata = this;
    surface_ = surface;
    // Both formats keep red, green and blue in the same bits of a 32-bit pixel and differ only in
    // whether the top byte counts, so either can be painted directly.
    const bool isOurs = surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                        surface->format->format == SDL_PIXELFORMAT_RGB888;
    if (isOurs) {
        // Being empty is what tells `Present` that there is nothing to convert.
        ownPixels_ = {};
        // SDL's pitch is in bytes and the stride in pixels: 5120 bytes are 1280 pixels.
        frame_ = {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
                  surface->pitch / 4};
    } else {
        ownPixels_.assign(std::size_t(surface->w) * surface->h, 0);
        frame_ = {ownPixels_.data(), surface->w, surface->h, surface->w};
    }
    return {frame_, true};
}

float Window::PixelsPerPoint() const {
    int points = 1;
    SDL_GetWindowSize(window_.get(), &points, nullptr);
    // A window 1280 points wide with 2560 pixels across gives 2.
    return PixelSize().x / float(points);
}

void Window::SetIcon(const Image& icon) {
    // SDL makes its own copy of the icon, so the surface can go at the end of this statement.
    SDL_SetWindowIcon(window_.get(), Owned<SDL_Surface>{icon.NewSurface()}.get());
}

void Window::SetVSync(bool isOn) {
    // SDL is called only when the setting changes. The flag holds what was last asked for, whether
    // or not the driver went along.
    if (renderer_ && std::exchange(isVSyncOn_, isOn) != isOn)
        SDL_RenderSetVSync(renderer_.get(), isOn);
}

void Window::FinishPainting() {
    if (!renderer_) return;
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    // Reading a pixel back makes the renderer carry out all that is queued and wait for it. The
    // pixel itself is not used.
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

std::optional<WindowSize> Window::UsableSize() const {
    const std::optional<SDL_Rect> area = UsableArea(window_.get());
    if (!area || area->w <= 0 || area->h <= 0) return std::nullopt;
    return WindowSize{area->w, area->h};
}

void Window::FixSize(WindowSize size) {
    SDL_SetWindowResizable(window_.get(), SDL_FALSE);
    // The minimum goes before the maximum, because SDL refuses a maximum below the current
    // minimum, and the constructor has set one of 320 by 180.
    SDL_SetWindowMinimumSize(window_.get(), size.width, size.height);
    SDL_SetWindowMaximumSize(window_.get(), size.width, size.height);
    SDL_SetWindowSize(window_.get(), size.width, size.height);
    if (const std::optional<SDL_Rect> area = UsableArea(window_.get())) {
        SDL_SetWindowPosition(window_.get(), area->x + (area->w - size.width) / 2,
                              area->y + (area->h - size.height) / 2);
    }
}

void Window::FitScreen(WindowSize wanted) {
    if (!(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_SHOWN)) AskForFrame(window_.get());
    // SDL learns the frame from the event of its change.
    SDL_PumpEvents();
    const std::optional<SDL_Rect> area = UsableArea(window_.get());
    if (!area || area->w <= 0 || area->h <= 0) return;
    const WindowFrame frame = FrameOf(window_.get());
    const WindowSize room{area->w, area->h};
    WindowSize now;
    SDL_GetWindowSize(window_.get(), &now.width, &now.height);
    // A size that fits stays, such as one that the window manager gave it.
    if (FittedSize(now, room, frame) == now) return;
    const WindowSize size = FittedSize(wanted, room, frame);
    SDL_SetWindowSize(window_.get(), size.width, size.height);
    // The place is that of the window within its frame.
    const int outerWidth = size.width + frame.left + frame.right;
    const int outerHeight = size.height + frame.top + frame.bottom;
    // With an area of 1000 by 700 at the origin, a title bar of 30 and a size of 1000 by 562, the
    // outer height is 592: the frame starts at 54 and the window at 84.
    SDL_SetWindowPosition(window_.get(), area->x + (area->w - outerWidth) / 2 + frame.left,
                          area->y + (area->h - outerHeight) / 2 + frame.top);
}

void Window::Show() { SDL_ShowWindow(window_.get()); }

void Window::Present(std::span<const PixelBox> boxes) {
    if (renderer_) {
        SDL_RenderPresent(renderer_.get());
        return;
    }
    if (!surface_ || boxes.empty()) return;
    std::vector<SDL_Rect> rects;
    for (const PixelBox& box : boxes) {
        // Right and bottom lie just outside the box: from 10 to 30 is a width of 20.
        const SDL_Rect rect{box.left, box.top, box.right - box.left, box.bottom - box.top};
        rects.push_back(rect);
        if (ownPixels_.empty()) continue;
        const std::uint32_t* from =
            frame_.pixels + std::ptrdiff_t(box.top) * frame_.stride + box.left;
        auto* to = static_cast<std::uint8_t*>(surface_->pixels) +
                   std::ptrdiff_t(box.top) * surface_->pitch +
                   std::ptrdiff_t(box.left) * surface_->format->BytesPerPixel;
        // Both pointers are at the box's first pixel, and the pitches, in bytes, lead from row to
        // row of the whole pictures. Only the boxes are converted, so a change outside them would
        // not show.
        SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_ARGB8888, from, frame_.stride * 4,
                          surface_->format->format, to, surface_->pitch);
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), int(rects.size()));
}

void Window::ReleaseLastFrame() {
    if (!renderer_) return;
    SDL_RenderClear(renderer_.get());
    // The clear is only queued until the read in here has it carried out.
    FinishPainting();
}

// Needs the renderer: for a window drawn in software SDL reports an error and this throws.
Image Window::ReadPixels() {
    const engine::Vec2 size = PixelSize();
    Image image{int(size.x), int(size.y)};
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             image.Pitch()) != 0) {
        Fail("cannot read the window");
    }
    // The window shows its pixels as opaque whatever alpha painting has left in them, and the
    // image should look the same.
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}

}  // namespace platform

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers keep tables for good, which LeakSanitizer takes for leaks once they are
// unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }
// So does the D-Bus library, which SDL opens and never shuts down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
// Keeps the list of matched suppressions from being printed at exit.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
