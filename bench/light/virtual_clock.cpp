#include <fmt/core.h>

#include <algorithm>

#include "driver/user.h"
#include "light/gauges.h"
#include "light/measures.h"
#include "program/windowed_app.h"
#include "selfplay/play_game.h"

namespace light {
namespace {

using driver::Game;
using driver::kGames;
using program::PaintedApp;

constexpr double kFrameMicroseconds = 1e6 / 60;

/// The stand-in ports keep a record of what they hear, which the real ones do not.
void PaintAndForget(PaintedApp& app) {
    app.Capture();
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

/// The microseconds of each frame of the eight seconds from the tap on New Game.
Samples TimeDeal(Game game) {
    constexpr int kFrames = 8 * 60;
    // New fonts, which have yet to measure the deal's texts.
    platform::InterFonts fonts{program::AssetsPath()};
    driver::App app{{.fonts = &fonts}};
    engine::Runtime& runtime = app.GetRuntime();
    engine::DrawList list;
    runtime.Draw(list);
    app.OpenTable(game);
    app.WaitForControl("New Game");
    runtime.Draw(list);

    const engine::Vec2 button = app.ScreenPoint(app.Object("New Game"));
    runtime.Post({engine::InputEvent::Type::PointerDown, button});
    runtime.Post({engine::InputEvent::Type::PointerUp, button});
    Samples times;
    for (int frame = 0; frame < kFrames; ++frame) {
        const double start = Now();
        runtime.Step(PaintedApp::kFrame);
        runtime.Draw(list);
        times.push_back(1e6 * (Now() - start));
    }
    if (driver::Table{app}.Hand(0).empty()) throw std::runtime_error("nothing was dealt");
    return times;
}

}  // namespace

void MeasureGrowth(Report& report) {
    constexpr int kFramesBetweenPictures = 3600;
    desktop::Screen screen{program::AssetsPath(), {}};
    PaintedApp app{screen};
    driver::User user{app, 1};
    app.afterFrame = [&, frame = 0]() mutable {
        if (++frame % kFramesBetweenPictures == 0) PaintAndForget(app);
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
        PaintAndForget(app);
    });
}

void MeasureFrames(Report& report) {
    constexpr int kRepeats = 21;
    for (const Game game : kGames) {
        // The same deal is repeated, so a frame's median leaves out the machine's interruptions.
        std::vector<Samples> timesOfFrame;
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            const Samples times = TimeDeal(game);
            timesOfFrame.resize(times.size());
            for (std::size_t frame = 0; frame < times.size(); ++frame)
                timesOfFrame[frame].push_back(times[frame]);
        }
        Samples medians(timesOfFrame.size());
        std::transform(timesOfFrame.begin(), timesOfFrame.end(), medians.begin(), Median);
        const double busiest = Quantile(medians, 1);
        report.Add(fmt::format("The busiest frame of a deal, {}", TitleOf(game)),
                   fmt::format("{:.2f}% of a frame ({:.0f} µs; the median one {:.0f})",
                               100 * busiest / kFrameMicroseconds, busiest, Median(medians)),
                   "under 1%", busiest < kFrameMicroseconds / 100);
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
