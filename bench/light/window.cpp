/*
 * Drives the real program in its window and reports what it costs while idle, during a deal, with
 * the cards dealt and while the user's turn is awaited. Frames are counted by how far the probe's
 * list of presented moments grows between two readings, and processor use by the difference of two
 * clock readings. The measures of a game share one running app and build on each other: the deal
 * comes first, then memory with its cards on the table, then the bidding up to the user's turn.
 */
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
    // Leaves time for the last work of settling to pass, so that it is not charged to the idle
    // stretch.
    Sleep(1);
    const std::size_t framesBefore = MomentsPresented(app.Process()).size();
    const double secondsBefore = ProcessorSeconds(app.Process().Id());
    Sleep(kIdleSeconds);
    // 0.04 s of processor time over the 10 s is 0.4%, just under the target.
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
    // Starts one past the first new frame, as the gap before that one reaches back to before the
    // tap. With 100 earlier moments, the first interval is moment 101 less moment 100.
    for (std::size_t frame = framesBefore + 1; frame < moments.size(); ++frame) {
        intervals.push_back(moments[frame] - moments[frame - 1]);
    }
    // A few long gaps do not move the median, so dropped frames show in the count presented
    // instead: for 200 that move, at least 196 are needed.
    const double rate = 1 / Median(intervals);
    const auto presented = static_cast<double>(moments.size() - framesBefore);
    report.Add("A deal in the window, " + game,
               fmt::format("{:.1f} frames a second; {} presented for {} that move", rate, presented,
                           motion.frames),
               "a steady 60", rate > 59 && presented >= 0.98 * motion.frames);
}

/// The three run at the same time.
void MeasureMemory(Report& report, WindowedApp& app, const std::string& game) {
    const desktop::VirtualDisplay display;
    const desktop::Process empty{{EMPTY_WINDOW}, display.Environment({ProbeVariable()})};
    std::vector<std::string> softly = kSoftwareFrameBuffer;
    softly.push_back(ProbeVariable());
    const desktop::Process soft{{EMPTY_WINDOW, "--software"}, display.Environment(softly)};
    // Both must have presented a frame before their memory is read, or it would lack what painting
    // takes.
    for (const desktop::Process* process : {&empty, &soft}) {
        if (!desktop::Eventually([&] { return !MomentsPresented(*process).empty(); })) {
            throw std::runtime_error("the empty window shows nothing");
        }
    }
    const double ours = ResidentMiB(app.Process().Id());
    const double least = ResidentMiB(soft.Id());
    report.Add("Memory with the cards dealt, " + game,
               fmt::format("{:.1f} MiB above the empty window on a software frame buffer ({:.1f} "
                           "against {:.1f}; on SDL's default renderer it holds {:.1f})",
                           ours - least, ours, least, ResidentMiB(empty.Id())),
               "at most 25 MiB", ours - least <= 25);
}

/// Answers every bid, call and offer with the least, until the user is to play a card.
void ReachTheUsersTurn(WindowedApp& app) {
    const driver::Table table{app.Twin()};
    for (int answers = 0;; ++answers) {
        if (answers > 50) throw std::runtime_error("the user's turn never comes");
        app.RestTwin();
        if (table.IsUserToPlay()) return;
        if (app.Twin().CanTap("Hint")) {
            app.Tap("Hint");
            app.Tap("Call");
            continue;
        }
        // One answer a round, the first that can be tapped, since a tap may change what is on
        // offer. If none can be, the next round rests the twin and looks again.
        for (const char* answer :
             {"Pass", "Double no", "Redouble no", "Single hand no", "Round OK"}) {
            if (!app.Twin().CanTap(answer)) continue;
            app.Tap(answer);
            break;
        }
    }
}

/// The notice fades in and out for as long as the user thinks, and is still between the fades.
void MeasurePulse(Report& report, WindowedApp& app, const std::string& game) {
    // Longer than a whole pulse.
    constexpr double kSeconds = 12;
    // Six frames at 60 a second, and wide enough to keep a fade at 30 a second in one run, where
    // frames lie about 0.033 s apart.
    constexpr double kLongestGapInAFade = 0.1;
    ReachTheUsersTurn(app);
    app.Settle();
    const std::size_t framesBefore = MomentsPresented(app.Process()).size();
    const double secondsBefore = ProcessorSeconds(app.Process().Id());
    Sleep(kSeconds);
    const double percent = 100 * (ProcessorSeconds(app.Process().Id()) - secondsBefore) / kSeconds;
    const Samples moments = MomentsPresented(app.Process());

    // Runs of frames close together are the fades.
    double fading = 0;
    int fadingFrames = 0;
    int fades = 0;
    for (std::size_t first = framesBefore; first < moments.size();) {
        std::size_t last = first;
        while (last + 1 < moments.size() && moments[last + 1] - moments[last] < kLongestGapInAFade)
            ++last;
        // Intervals are counted, not frames: moments at 0, 0.02 and 0.04 s add 2 over 0.04 s, or
        // 50 a second. A lone frame spans no time and is no fade.
        if (last > first) {
            fading += moments[last] - moments[first];
            fadingFrames += int(last - first);
            ++fades;
        }
        first = last + 1;
    }
    // Without a fade the rate is 0, which misses the target instead of dividing by zero.
    const double rate = fading > 0 ? fadingFrames / fading : 0;
    report.Add("While the your-turn notice pulses, " + game,
               fmt::format("{:.2f}% of a core; {:.1f} frames a second in {} fades of {:.1f} s in "
                           "all, {} frames in {:.0f} s",
                           percent, rate, fades, fading, moments.size() - framesBefore, kSeconds),
               "under 2%, at least 30 a second", percent < 2 && rate >= 30 && fades >= 2);
}

void StartWithMusicOff(WindowedApp& app) {
    // A file stream does not create folders. The one below is a temporary, closed at the end of
    // its statement, so the preferences are written out before Start.
    std::filesystem::create_directories(app.dataFolder);
    std::ofstream{app.dataFolder + '/' + engine::Preferences::kFileName} << R"({"theme": 0})";
    app.environment = {ProbeVariable(), "SDL_AUDIODRIVER=dummy"};
    app.command = AppCommand();
    app.Start();
}

}  // namespace

void MeasureWindow(Report& report) {
    for (const driver::Game game : driver::kGames) {
        const std::string title{TitleOf(game)};
        WindowedApp app;
        StartWithMusicOff(app);
        // Only once, and before the tap on the title, while the app is still in the lobby.
        if (game == driver::kGames.front()) MeasureIdling(report, app, "lobby");
        app.Tap(title);
        MeasureDeal(report, app, title);
        MeasureMemory(report, app, title);
        MeasurePulse(report, app, title);
    }
    for (const driver::Game game : driver::kGames) {
        const std::string title{TitleOf(game)};
        WindowedApp app{{1920, 1080}};
        StartWithMusicOff(app);
        app.Tap(title);
        MeasureDeal(report, app, title + " at 1920 x 1080");
    }
}

}  // namespace light
