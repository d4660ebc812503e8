#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "driver/user.h"
#include "light/gauges.h"
#include "light/measures.h"
#include "platform/drawing/pixel_painter.h"
#include "platform/heap.h"
#include "platform/ports/packaged_resources.h"
#include "program/windowed_app.h"
#include "selfplay/play_game.h"

namespace light {
namespace {

using driver::Game;
using driver::kGames;
using program::PaintedApp;

constexpr double kFrameMicroseconds = 1e6 / 60;

/// The stand-in ports keep a record of what they hear, which the real ones do not. A window would
/// come to rest long before the next such frame.
void PaintAndForget(PaintedApp& app, desktop::Screen& screen) {
    app.Capture();
    screen.Rest();
    platform::ReturnFreedMemory();
    app.log.lines.clear();
    app.outside.random.draws.clear();
}

void ReportGrowth(Report& report, const std::string& what, int count,
                  const std::function<void(Game)>& step) {
    const auto memoryAfter = [&](int steps) {
        for (int index = 0; index < steps; ++index) step(kGames.at(index % kGames.size()));
        return OwnMemoryInMiB();
    };
    // The caches fill first.
    const double before = memoryAfter(count / 5);
    const double growth = memoryAfter(count) - before;
    report.Add(fmt::format("Memory over {} {}", count, what), fmt::format("{:+.2f} MiB", growth),
               "flat (under 1 MiB)", growth < 1);
}

struct DealTimes {
    /// Of stepping the runtime and drawing its list.
    Samples steps;
    /// Of painting what changed, in software.
    Samples paints;
};

constexpr int kDealFrames = 8 * 60;
/// From the table's first picture to the tap on New Game, at the quickest.
constexpr std::chrono::milliseconds kQuickestTap{300};
constexpr platform::WindowSize kLargeWindow{1920, 1080};

/// A deal from the tap on New Game, once the table has come to rest, which calls `frame` with each
/// of its lists.
void Deal(Game game, platform::InterFonts& fonts, engine::DrawList& list,
          const std::function<void()>& atRest, const std::function<void(double)>& frame) {
    driver::App app{{.screenSize = {kLargeWindow.width, kLargeWindow.height}, .fonts = &fonts}};
    engine::Runtime& runtime = app.GetRuntime();
    runtime.Draw(list);
    app.OpenTable(game);
    app.WaitForControl("New Game");
    for (int step = 0; runtime.SecondsUntilDue() <= PaintedApp::kFrame; ++step) {
        if (step == kDealFrames) throw std::runtime_error("the table does not come to rest");
        runtime.Step(PaintedApp::kFrame);
    }
    runtime.Draw(list);
    atRest();

    const engine::Vec2 button = app.ScreenPoint(app.Object("New Game"));
    runtime.Post({engine::InputEvent::Type::PointerDown, button});
    runtime.Post({engine::InputEvent::Type::PointerUp, button});
    for (int step = 0; step < kDealFrames; ++step) {
        const double start = Now();
        runtime.Step(PaintedApp::kFrame);
        runtime.Draw(list);
        frame(Now() - start);
    }
    if (driver::Table{app}.Hand(0).empty()) throw std::runtime_error("nothing was dealt");
}

/// The microseconds of each frame of the eight seconds from the tap on New Game. With
/// `isDecodedAhead`, the pictures of the deal are read before it, so that only painting is timed.
DealTimes TimeDeal(Game game, bool isDecodedAhead) {
    // New fonts, which have yet to measure the deal's texts, and a painter with nothing made.
    platform::InterFonts fonts{program::AssetsPath()};
    platform::PackagedResources resources{program::AssetsPath()};
    platform::ImageSource images{resources.SpriteAtlas(), fonts};
    platform::PixelPainter painter{images};
    std::vector<std::uint32_t> pixels(std::size_t(kLargeWindow.width) * kLargeWindow.height);
    const platform::PixelFrame frame{pixels.data(), kLargeWindow.width, kLargeWindow.height,
                                     kLargeWindow.width};
    engine::DrawList list;
    if (isDecodedAhead) {
        platform::InterFonts twinFonts{program::AssetsPath()};
        Deal(
            game, twinFonts, list, [] {}, [&](double /*seconds*/) { images.MakeAhead(list); });
    }
    DealTimes times;
    Deal(
        game, fonts, list,
        [&] {
            painter.Paint(list, frame, true);
            // The table rests until the tap, as the window does, and a player takes longer to tap
            // than this.
            painter.Rest();
            images.AwaitAhead(std::chrono::steady_clock::now() + kQuickestTap);
        },
        [&](double stepSeconds) {
            const double start = Now();
            painter.Paint(list, frame, false);
            const double paintSeconds = Now() - start;
            times.steps.push_back(1e6 * stepSeconds);
            times.paints.push_back(1e6 * paintSeconds);
            // As in the window, the pictures that are read ahead have the rest of the frame.
            const std::chrono::duration<double> rest{kFrameMicroseconds / 1e6 - stepSeconds -
                                                     paintSeconds};
            images.AwaitAhead(
                std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(rest));
        });
    return times;
}

/// Each frame counts with its median over the repeats.
Samples MediansOfFrames(const std::vector<Samples>& repeats) {
    Samples medians(repeats.front().size());
    for (std::size_t frame = 0; frame < medians.size(); ++frame) {
        Samples times;
        for (const Samples& repeat : repeats) times.push_back(repeat.at(frame));
        medians[frame] = Median(times);
    }
    return medians;
}

}  // namespace

void MeasureGrowth(Report& report) {
    // As the app does once its window is open.
    platform::KeepLargeBlocksOutOfTheHeap();
    constexpr int kFramesBetweenPictures = 3600;
    desktop::Screen screen{program::AssetsPath(), {}};
    PaintedApp app{screen};
    driver::User user{app, 1};
    app.afterFrame = [&, frame = 0]() mutable {
        if (++frame % kFramesBetweenPictures == 0) PaintAndForget(app, screen);
    };

    ReportGrowth(report, "games", 100, [&](Game game) {
        app.StartGame(game);
        user.PlayToGameOver();
        user.answers = {};
        app.LeaveTable();
    });
    ReportGrowth(report, "scene loads", 1000, [&](Game game) {
        app.GetRuntime().LoadScene(app.IsInLobby() ? std::string{TitleOf(game)} : "lobby");
        app.Step(2);
        PaintAndForget(app, screen);
    });
}

void MeasureFrames(Report& report) {
    // As the app does once its window is open, so that a large picture takes new pages.
    platform::KeepLargeBlocksOutOfTheHeap();
    constexpr int kRepeats = 21;
    for (const Game game : kGames) {
        // The same deal is repeated, so a frame's median leaves out the machine's interruptions.
        std::vector<Samples> steps;
        std::vector<Samples> paints;
        std::vector<Samples> paintsAlone;
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            DealTimes times = TimeDeal(game, false);
            steps.push_back(std::move(times.steps));
            paints.push_back(std::move(times.paints));
            paintsAlone.push_back(TimeDeal(game, true).paints);
        }
        const Samples stepMedians = MediansOfFrames(steps);
        const double busiest = Quantile(stepMedians, 1);
        // A player sees a frame that comes late, and nothing else of the engine's time: even its
        // busiest frame, painted as slowly as the slowest, is in time.
        const double slowestPainting = Quantile(MediansOfFrames(paints), 1);
        const double withPainting = busiest + slowestPainting;
        report.Add(
            fmt::format("The busiest frame of a deal, {}", TitleOf(game)),
            fmt::format("{:.2f}% of a frame ({:.0f} µs; the median one {:.0f}), {:.0f}% with "
                        "the slowest painting",
                        100 * busiest / kFrameMicroseconds, busiest, Median(stepMedians),
                        100 * withPainting / kFrameMicroseconds),
            "with the slowest painting, within a frame", withPainting < kFrameMicroseconds);
        for (const bool isAlone : {false, true}) {
            const Samples medians = MediansOfFrames(isAlone ? paintsAlone : paints);
            const double slowest = Quantile(medians, 1);
            report.Add(fmt::format("Painting the busiest frame of a deal at 1920 x 1080, {}{}",
                                   TitleOf(game), isAlone ? ", with its pictures read ahead" : ""),
                       fmt::format("{:.0f}% of a frame ({:.2f} ms; the median one {:.2f})",
                                   100 * slowest / kFrameMicroseconds, slowest / 1000,
                                   Median(medians) / 1000),
                       "under half", slowest < kFrameMicroseconds / 2);
        }
    }
}

void MeasureSelfPlay(Report& report) {
    constexpr int kGamesEach = 9;
    for (const Game game : kGames) {
        Samples speeds;
        for (std::uint64_t seed = 1; seed <= kGamesEach; ++seed) {
            const double start = Now();
            const long frames = selfplay::PlayGame({.game = game, .seed = seed}).frames;
            speeds.push_back(double(frames) / 60 / (Now() - start));
        }
        report.Add(fmt::format("`selfplay`, {}", TitleOf(game)),
                   fmt::format("{:.0f} times real time", Median(speeds)), "at least 1000 times",
                   Median(speeds) >= 1000);
    }
}

}  // namespace light
