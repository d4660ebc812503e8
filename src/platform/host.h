#pragma once

#include <chrono>

#include "engine/draw/draw_list.h"
#include "engine/ports/ports.h"
#include "engine/ports/random.h"
#include "platform/drawing/notice.h"
#include "platform/input_translator.h"
#include "platform/options.h"
#include "platform/ports/curl_web.h"
#include "platform/ports/desktop_device.h"
#include "platform/ports/disk_files.h"
#include "platform/ports/mixer_audio.h"
#include "platform/screen.h"

namespace engine {
class Runtime;
}

namespace platform {

/// The desktop as the engine sees it: the real ports, and the loop that moves a runtime in a
/// window.
class Host {
public:
    /// Throws `std::runtime_error` when an asset or the display is missing.
    Host(const std::string& assetsFolder, const Options& options);

    engine::Ports Ports();
    engine::Vec2 ScreenSize() const { return screen_.window.PixelSize(); }

    /// Shows the window once the first scene is drawn, and returns when the runtime has quit.
    void Run(engine::Runtime& runtime);

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    void Open(engine::Runtime& runtime);
    void RunFrame(engine::Runtime& runtime);
    void Handle(const SDL_Event& event, engine::Runtime& runtime);
    void Step(engine::Runtime& runtime, Seconds time);
    void FitToWindow(engine::Runtime& runtime);
    /// False when the window already shows the present picture.
    bool Paint(engine::Runtime& runtime);

    Screen screen_;
    engine::SeededRandom random_;
    DiskFiles files_;
    MixerAudio audio_{screen_.resources.Folder()};
    CurlWeb web_;
    Notice notice_;
    DesktopDevice device_{screen_.window, notice_};

    InputTranslator translator_;
    engine::DrawList shown_;
    engine::DrawList next_;
    bool isWindowStale_ = true;
    bool isMinimised_ = false;
    Clock::time_point lastFrame_;
};

}  // namespace platform
