#include "platform/host.h"

#include <SDL_events.h>

#include <algorithm>
#include <future>
#include <random>
#include <thread>
#include <utility>

#include "engine/runtime.h"
#include "platform/heap.h"

namespace platform {
namespace {

/// Only a brake for when the rate is left to a display that does not hold it.
constexpr int kFastestFrameRate = 240;
constexpr int kIconSide = 128;

std::uint64_t FreshSeed() {
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 | entropy();
}

std::optional<Image> ReadIcon(Atlas& atlas) {
    for (const Atlas::Picture& picture : atlas.Sprites().at("icon")) {
        if (picture.width <= kIconSide) return atlas.Read(picture);
    }
    return std::nullopt;
}

/// The events that have come, after sleeping until there is one, but within these two moments.
std::vector<SDL_Event> AwaitEvents(std::chrono::steady_clock::time_point earliest,
                                   std::chrono::steady_clock::time_point latest) {
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(latest - std::chrono::steady_clock::now());
    std::vector<SDL_Event> events;
    SDL_Event event;
    if (latest > earliest && wait.count() > 0 && SDL_WaitEventTimeout(&event, int(wait.count()))) {
        events.push_back(event);
    }
    std::this_thread::sleep_until(earliest);
    while (SDL_PollEvent(&event)) events.push_back(event);
    return events;
}

}  // namespace

Host::Host(const std::string& assetsFolder, const Options& options)
    : dataFolder_(options.dataDir ? *options.dataDir : UserDataFolder()),
      size_(options.size),
      drawing_(options.drawing),
      resources_(assetsFolder),
      random_(options.seed ? *options.seed : FreshSeed()),
      files_(dataFolder_) {}

engine::Ports Host::Ports() { return {random_, files_, resources_, fonts_, audio_, web_, device_}; }

void Host::Run(engine::Runtime& runtime) {
    Open(runtime);
    while (!runtime.HasQuit()) RunFrame(runtime);
}

void Host::Open(engine::Runtime& runtime) {
    runtime.Step(0);
    runtime.Draw(next_);
    OpenWindow(next_);
    FitToWindow(runtime);
    Paint(runtime);
    images_.DropUnclaimed();

    window_->FinishPainting();
    window_->Show();
    // Only now may the system say how large the window's frame is.
    if (!size_) {
        window_->FitScreen(WindowSize{});
        if (window_->PixelSize() != fittedSize_) {
            FitToWindow(runtime);
            Paint(runtime);
        }
    }
    // All of it, for a window that showed nothing.
    const engine::Vec2 size = window_->PixelSize();
    changes_ = {{0, 0, int(size.x), int(size.y)}};
    window_->Present(changes_);
    // Only now, since it would slow the loading of the graphics driver.
    KeepLargeBlocksOutOfTheHeap();
    audio_.Open();
    lastFrame_ = Clock::now();
}

// Most of the start goes into opening the window, and the first picture need not wait for that.
void Host::OpenWindow(const engine::DrawList& firstPicture) {
    const bool isSoftware = drawing_ == Drawing::Software;
    if (isSoftware) pixelPainter_.emplace(images_);
    const int width = int(firstPicture.screenSize.x);
    const int height = int(firstPicture.screenSize.y);
    std::vector<std::uint32_t> firstFrame;
    auto icon = std::async(std::launch::async, [&] {
        images_.MakeAhead(firstPicture);
        if (isSoftware) {
            firstFrame.resize(std::size_t(width) * height);
            pixelPainter_->Paint(firstPicture, {firstFrame.data(), width, height, width}, true);
        }
        return ReadIcon(resources_.SpriteAtlas());
    });
    window_.emplace(size_.value_or(WindowSize{}), Window::Display::Real, drawing_);
    if (!size_) window_->FitScreen(WindowSize{});
    if (SDL_Renderer* renderer = window_->Renderer()) painter_.emplace(*renderer, images_);
    // A new frame buffer's pages are mapped when they are first written, which is done here while
    // the first picture is painted.
    const PixelFrame frame = isSoftware ? window_->Frame().first : PixelFrame{};
    for (int y = 0; y < frame.height; ++y) {
        std::fill_n(frame.pixels + std::ptrdiff_t(y) * frame.stride, frame.width, 0);
    }
    if (const std::optional<Image> image = icon.get()) window_->SetIcon(*image);
    if (!isSoftware) return;
    // The window shows it as it is, unless it has not the size that was asked for.
    if (frame.width != width || frame.height != height) return;
    for (int y = 0; y < height; ++y) {
        const auto row = firstFrame.begin() + std::ptrdiff_t(y) * width;
        std::copy(row, row + width, frame.pixels + std::ptrdiff_t(y) * frame.stride);
    }
    shown_ = firstPicture;
    isWindowStale_ = false;
}

void Host::RunFrame(engine::Runtime& runtime) {
    const auto after = [this](Seconds time) {
        return lastFrame_ + std::chrono::duration_cast<Clock::duration>(time);
    };
    const int rate = runtime.targetFrameRate > 0 ? runtime.targetFrameRate : kFastestFrameRate;
    const Seconds period{1.F / float(rate)};
    Seconds rest{notice_.IsShowing() || isWindowStale_ ? 0 : runtime.SecondsUntilDue()};
    if (isMinimised_) rest = Seconds{engine::Runtime::kLongestFrame};

    if (rest > period && std::exchange(hasPaintedSinceRest_, false)) {
        window_->ReleaseLastFrame();
        if (pixelPainter_) pixelPainter_->Rest();
        ReturnFreedMemory();
    }
    const std::vector<SDL_Event> events = AwaitEvents(after(period), after(rest));

    // Frames keep to their beat while they can, although each sleep ends a little late.
    const Seconds elapsed = Clock::now() - lastFrame_;
    const bool isOnBeat = elapsed < 2 * period;
    lastFrame_ = after(isOnBeat ? period : elapsed);
    // A rest passes first, lest whatever an event starts be taken to have run all through it.
    if (!isOnBeat) Step(runtime, elapsed - period);

    for (const SDL_Event& event : events) Handle(event, runtime);
    // A rest is a third of a second at most, so an opener that failed is told soon after.
    device_.ReapOpeners();
    // Not every change of the pixel size comes with an event.
    if (window_->PixelSize() != fittedSize_) FitToWindow(runtime);
    Step(runtime, period);
    if (runtime.HasQuit() || isMinimised_ || !Paint(runtime)) return;
    window_->SetVSync(runtime.vSyncCount > 0);
    window_->Present(changes_);
}

void Host::Handle(const SDL_Event& event, engine::Runtime& runtime) {
    for (engine::InputEvent& input : translator_.Translate(event)) runtime.Post(std::move(input));
    // SDL reports SIGTERM and SIGINT as it does the closing of the window.
    if (event.type == SDL_QUIT) runtime.Quit();
    if (event.type != SDL_WINDOWEVENT || runtime.HasQuit()) return;

    const auto setMinimised = [&](bool isMinimised) {
        if (std::exchange(isMinimised_, isMinimised) == isMinimised) return;
        audio_.SetPaused(isMinimised);
        runtime.SetPaused(isMinimised);
    };
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: runtime.SetFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: setMinimised(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: FitToWindow(runtime); break;
        case SDL_WINDOWEVENT_EXPOSED: isWindowStale_ = true; break;
        default: break;
    }
}

// The game waits while its window is out of sight.
void Host::Step(engine::Runtime& runtime, Seconds time) {
    if (runtime.HasQuit()) return;
    const float seconds = isMinimised_ ? 0 : time.count();
    notice_.Step(seconds);
    runtime.Step(seconds);
}

void Host::FitToWindow(engine::Runtime& runtime) {
    fittedSize_ = window_->PixelSize();
    device_.SetDisplayDensity(window_->PixelsPerPoint());
    translator_.SetWindow(fittedSize_, window_->PixelsPerPoint());
    runtime.Resize(fittedSize_);
    // A frame buffer of a new size is new, and is painted whole anyway.
    if (painter_) isWindowStale_ = isResized_ = true;
}

bool Host::Paint(engine::Runtime& runtime) {
    runtime.Draw(next_);
    if (notice_.IsShowing())
        notice_.Draw(fonts_, next_, runtime.GetPointerRouter().ControlBounds());
    const bool isStale = std::exchange(isWindowStale_, false);
    if (!isStale && next_ == shown_) return false;
    std::swap(shown_, next_);
    hasPaintedSinceRest_ = true;
    if (painter_) {
        painter_->Paint(shown_);
        // The driver may have painted this one into its buffer of the old size, so the next frame
        // is painted too.
        if (std::exchange(isResized_, false)) isWindowStale_ = true;
        return true;
    }
    const auto [frame, isNew] = window_->Frame();
    if (!frame.pixels) return isWindowStale_ = true, false;
    changes_ = pixelPainter_->Paint(shown_, frame, isStale || isNew);
    return !changes_.empty();
}

}  // namespace platform
