#pragma once

#include <chrono>
#include <optional>

#include "engine/draw/draw_list.h"
#include "engine/ports/ports.h"
#include "engine/ports/random.h"
#include "platform/drawing/notice.h"
#include "platform/drawing/painter.h"
#include "platform/drawing/pixel_painter.h"
#include "platform/folder_lock.h"
#include "platform/input_translator.h"
#include "platform/options.h"
#include "platform/ports/curl_web.h"
#include "platform/ports/desktop_device.h"
#include "platform/ports/disk_files.h"
#include "platform/ports/mixer_audio.h"
#include "platform/ports/packaged_resources.h"

namespace engine {
class Runtime;
}

namespace platform {

/// The desktop as the engine sees it: the real ports, and the loop that moves a runtime in a
/// window.
class Host {
public:
    /// Throws `FolderInUse` when another copy of the app has the data folder, and
    /// `std::runtime_error` when an asset is missing.
    Host(const std::string& assetsFolder, const Options& options);

    engine::Ports Ports();
    /// The size that was asked for, or the usual one. The runtime is told the real one when the
    /// window has opened.
    engine::Vec2 ScreenSize() const {
        const WindowSize size = size_.value_or(WindowSize{});
        return {size.width, size.height};
    }

    /// Shows the window once the first scene is drawn, and returns when the runtime has quit.
    /// Throws `std::runtime_error` when there is no display.
    void Run(engine::Runtime& runtime);

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    void Open(engine::Runtime& runtime);
    void OpenWindow(const engine::DrawList& firstPicture);
    void RunFrame(engine::Runtime& runtime);
    void Handle(const SDL_Event& event, engine::Runtime& runtime);
    void Step(engine::Runtime& runtime, Seconds time);
    void FitToWindow(engine::Runtime& runtime);
    /// False when the window already shows the present picture.
    bool Paint(engine::Runtime& runtime);

    /// First, since nothing may touch the folder before it is ours.
    FolderLock dataFolder_;
    /// Nothing where the window is to fit the screen.
    std::optional<WindowSize> size_;
    Drawing drawing_;
    PackagedResources resources_;
    InterFonts fonts_{resources_.Folder()};
    ImageSource images_{resources_.SpriteAtlas(), fonts_};
    std::optional<Window> window_;
    std::optional<Painter> painter_;
    std::optional<PixelPainter> pixelPainter_;
    /// Where the last picture differs from the one before.
    std::vector<PixelBox> changes_;

    engine::SeededRandom random_;
    DiskFiles files_;
    MixerAudio audio_{resources_.Folder()};
    CurlWeb web_;
    Notice notice_;
    DesktopDevice device_{[this](std::string text) { notice_.Show(std::move(text)); }};

    InputTranslator translator_;
    engine::DrawList shown_;
    engine::DrawList next_;
    engine::Vec2 fittedSize_{0};
    /// The window is painted at the next frame, whatever the draw list says.
    bool isWindowStale_ = true;
    bool isResized_ = false;
    bool hasPaintedSinceRest_ = false;
    bool isMinimised_ = false;
    Clock::time_point lastFrame_;
};

}  // namespace platform
