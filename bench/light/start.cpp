/*
 * Times how soon a launched program presents its first frame, for the app and for two forms of the
 * empty window as yardsticks. TimeStart launches one program and takes the moments from its
 * probe's output; MeasureStart repeats all three and reports medians. The launch is clocked here
 * and the frame in the other process, so the subtraction rests on a clock common to both.
 */
#include <fmt/core.h>

#include <stdexcept>

#include "light/gauges.h"
#include "light/measures.h"
#include "program/windowed_app.h"

namespace light {
namespace {

constexpr int kRuns = 31;

struct Start {
    double toFirstFrame;
    double fromShowing;
};

Start TimeStart(const desktop::VirtualDisplay& display, const std::vector<std::string>& command,
                std::vector<std::string> environment = {}) {
    // The list is our own copy, so adding to it leaves kSoftwareFrameBuffer as it was. The wait
    // below depends on the probe's lines.
    environment.insert(environment.end(), {ProbeVariable(), "SDL_AUDIODRIVER=dummy"});
    // Read before the process exists, so that the launch itself counts.
    const double launched = Now();
    const desktop::Process process{command, display.Environment(environment)};
    if (!desktop::Eventually([&] { return !MomentsPresented(process).empty(); })) {
        throw std::runtime_error(command[0] + " shows nothing: " + process.Errors());
    }
    const double presented = MomentsPresented(process).front();
    return {presented - launched, presented - MomentsShown(process).at(0)};
}

}  // namespace

void MeasureStart(Report& report) {
    const desktop::VirtualDisplay display;
    const desktop::TemporaryFolder data;
    Samples appTimes, emptyTimes, softTimes, ratios, softRatios, appGaps, emptyGaps;
    // In turn, so that the machine's moods fall on all three alike.
    for (int run = 0; run < kRuns; ++run) {
        const Start empty = TimeStart(display, {EMPTY_WINDOW});
        const Start soft = TimeStart(display, {EMPTY_WINDOW, "--software"}, kSoftwareFrameBuffer);
        std::vector<std::string> command = AppCommand();
        command.insert(command.end(), {"--data-dir", data.Path()});
        const Start app = TimeStart(display, command);
        appTimes.push_back(1000 * app.toFirstFrame);
        emptyTimes.push_back(1000 * empty.toFirstFrame);
        softTimes.push_back(1000 * soft.toFirstFrame);
        // Each run gives its own ratio, and the median is taken of those: 120 ms against 240 gives
        // 0.5, whatever the other runs took.
        ratios.push_back(app.toFirstFrame / empty.toFirstFrame);
        softRatios.push_back(app.toFirstFrame / soft.toFirstFrame);
        appGaps.push_back(1000 * app.fromShowing);
        emptyGaps.push_back(1000 * empty.fromShowing);
    }
    report.Add("From exec to the drawn lobby",
               fmt::format("{:.2f} times the empty window ({:.0f} ms against {:.0f})",
                           Median(ratios), Median(appTimes), Median(emptyTimes)),
               "at most 0.6 times", Median(ratios) <= 0.6);
    report.Add("From exec to the drawn lobby, against a software frame buffer",
               fmt::format("{:.2f} times the empty window ({:.0f} ms against {:.0f})",
                           Median(softRatios), Median(appTimes), Median(softTimes)),
               "at most 2.5 times", Median(softRatios) <= 2.5);
    // One frame at 60 a second is 1000 / 60, or about 16.7 ms.
    report.Add(
        "From showing the window to the lobby in it",
        fmt::format("{:.1f} ms (the empty window: {:.1f})", Median(appGaps), Median(emptyGaps)),
        "within one frame", Median(appGaps) < 1000.0 / 60);
}

}  // namespace light
