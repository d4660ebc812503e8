#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "driver/table.h"
#include "light/gauges.h"
#include "light/measures.h"
#include "program/windowed_app.h"

namespace light {
namespace {

using program::WindowedApp;

constexpr double kIdleSeconds = 10;

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>{seconds}); }

void MeasureIdling(Report& report, WindowedApp& app, const std::string& where) {
    app.Settle();
    Sleep(1);
    const std::size_t framesBefore = MomentsPresented(app.Process()).size();
    const double secondsBefore = ProcessorSeconds(app.Process().Id());
    Sleep(kIdleSeconds);
    const double percent =
        100 * (ProcessorSeconds(app.Process().Id()) - secondsBefore) / kIdleSeconds;
    const std::size_t frames = MomentsPresented(app.Process()).size() - framesBefore;
    report.Add("While nothing moves, " + where,
               fmt::format("{} frames, {:.2f}% of a core", frames, percent), "no frame, under 0.5%",
               frames == 0 && percent < 0.5);
}

/// The twin tells how many frames differ from the one before; the window should present them all.
void MeasureDeal(Report& report, WindowedApp& app, const std::string& game) {
    app.Settle();
    const std::size_t framesBefore = MomentsPresented(app.Process()).size();
    app.Tap("New Game");
    const WindowedApp::Motion motion = app.RestTwin();
    // Watching the window would slow it down.
    Sleep(motion.seconds + 0.5);
    app.Settle();

    const Samples moments = MomentsPresented(app.Process());
    Samples intervals;
    for (std::size_t frame = framesBefore + 1; frame < moments.size(); ++frame) {
        intervals.push_back(moments[frame] - moments[frame - 1]);
    }
    const double rate = 1 / Median(intervals);
    const auto presented = static_cast<double>(moments.size() - framesBefore);
    report.Add("A deal in the window, " + game,
               fmt::format("{:.1f} frames a second; {} presented for {} that move", rate, presented,
                           motion.frames),
               "a steady 60", rate > 59 && presented >= 0.98 * motion.frames);
}

/// The two run at the same time, so that they share their libraries alike.
void MeasureMemory(Report& report, WindowedApp& app, const std::string& game) {
    const desktop::VirtualDisplay display;
    const desktop::Process empty{{EMPTY_WINDOW}, display.Environment({ProbeVariable()})};
    if (!desktop::Eventually([&] { return !MomentsPresented(empty).empty(); })) {
        throw std::runtime_error("the empty window shows nothing");
    }
    LetGoOfLibraries();
    const double ours = MemoryInMiB(app.Process().Id());
    const double least = MemoryInMiB(empty.Id());
    report.Add("Memory with the cards dealt, " + game,
               fmt::format("{:.1f} MiB above the empty window ({:.1f} against {:.1f})",
                           ours - least, ours, least),
               "at most 25 MiB", ours - least <= 25);
}

void StartWithMusicOff(WindowedApp& app) {
    std::filesystem::create_directories(app.dataFolder);
    std::ofstream{app.dataFolder + '/' + engine::Preferences::kFileName} << R"({"theme": 0})";
    app.environment = {ProbeVariable(), "SDL_AUDIODRIVER=dummy"};
    app.Start();
}

}  // namespace

void MeasureWindow(Report& report) {
    for (const driver::Game game : driver::kGames) {
        const std::string title{TitleOf(game)};
        WindowedApp app;
        StartWithMusicOff(app);
        if (game == driver::kGames.front()) MeasureIdling(report, app, "lobby");
        app.Tap(title);
        MeasureDeal(report, app, title);
        MeasureMemory(report, app, title);
        // On the user's turn a notice pulses, so only a table that asks for a bid stands still.
        if (!driver::Table{app.Twin()}.IsUserToPlay()) MeasureIdling(report, app, title);
    }
}

}  // namespace light
