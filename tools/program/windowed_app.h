#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/virtual_display.h"
#include "program/painted_app.h"

/// Runs the real program, for tests and measurements.
namespace program {

/// Where the build has put them.
std::string ProgramPath();
std::string AssetsPath();

/// The real program on a display of its own, worked with a real mouse. Beside it a twin runs on a
/// virtual clock, from the same seed and files and with the same taps. The twin knows where things
/// are and what the window must come to show, so nothing here waits for a guessed time.
class WindowedApp {
public:
    explicit WindowedApp(platform::WindowSize size = {});

    /// Starts the program, and returns when it shows the lobby.
    void Start();
    /// Gives the exit code.
    int Stop(int signal);

    /// Waits until the twin is at rest and the window shows the same, and gives that picture.
    /// Throws if the window never does.
    platform::Image Settle();
    /// Each of these settles first.
    void Tap(std::string_view control);
    void TapAt(engine::Vec2 point);

    struct Motion {
        /// Those that differ from the one before.
        int frames = 0;
        float seconds = 0;
    };
    /// Runs the twin alone until it is at rest.
    Motion RestTwin();

    PaintedApp& Twin() { return twin_.value(); }
    desktop::Process& Process() { return process_.value(); }
    /// What the data folder holds, by name, but the file that it locks. Anything that the program
    /// would not read stands for an empty file.
    std::map<std::string, std::string> SavedFiles() const;

    const desktop::TemporaryFolder scratch;
    const desktop::VirtualDisplay display;

    // For the next start.
    std::vector<std::string> command{ProgramPath()};
    std::vector<std::string> environment;
    std::string dataFolder = scratch / "data";
    std::uint64_t seed = 1;
    /// What a file for --config holds, for the program and its twin alike.
    std::string overrides = "{}";

private:
    platform::WindowSize size_;
    std::optional<desktop::Screen> screen_;
    platform::Drawing drawing_ = platform::Drawing::Software;
    std::optional<PaintedApp> twin_;
    std::optional<desktop::Process> process_;
};

/// Whether two pictures differ by no more than two renderers may.
bool LookAlike(const platform::Image& one, const platform::Image& other);

}  // namespace program
