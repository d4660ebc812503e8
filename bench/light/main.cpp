// Measures how light the app is against its targets. See docs/performance.md.

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "command_line/arguments.h"
#include "light/measures.h"
#include "program/windowed_app.h"

namespace light {

Report::Report() { fmt::print("| what | measured | target | |\n|---|---|---|---|\n"); }

void Report::Add(const std::string& what, const std::string& measured, const std::string& target,
                 bool isMet) {
    fmt::print("| {} | {} | {} | {} |\n", what, measured, target, isMet ? "met" : "**missed**");
    // Pushed out at once, since piped output is otherwise held back until a buffer fills, and a
    // measure can take long.
    std::fflush(stdout);
    isAllMet_ &= isMet;
}

// Set by Run before a measure starts, because AppCommand reads it each time it is called.
bool isAccelerated = false;

std::vector<std::string> AppCommand() {
    std::vector<std::string> command{program::ProgramPath()};
    if (isAccelerated) command.emplace_back("--accelerated");
    return command;
}

namespace {

// Run in this order; a name added here also belongs in the usage text of main.
constexpr std::pair<std::string_view, void (*)(Report&)> kMeasures[] = {
    {"start", MeasureStart},   {"window", MeasureWindow},     {"growth", MeasureGrowth},
    {"frames", MeasureFrames}, {"selfplay", MeasureSelfPlay},
};

void Run(command_line::Arguments& arguments) {
    const std::optional<std::string> only = arguments.Text("--only");
    isAccelerated = arguments.Flag("--accelerated");
    arguments.RequireNoneLeft();
    const auto isWanted = [&](const auto& measure) { return !only || measure.first == only; };
    // Checked before the report is made, so a mistyped name fails without printing the table's
    // head.
    if (std::none_of(std::begin(kMeasures), std::end(kMeasures), isWanted)) {
        throw command_line::UsageError("there is no such measure");
    }

    Report report;
    for (const auto& measure : kMeasures) {
        if (isWanted(measure)) measure.second(report);
    }
    // Thrown only after the last measure, so that one missed target does not keep the others from
    // being printed.
    if (!report.IsAllMet()) throw std::runtime_error("a target is missed");
}

}  // namespace
}  // namespace light

int main(int argc, char** argv) {
    return command_line::Main(
        argc, argv, "light_bench [--only start|window|growth|frames|selfplay] [--accelerated]",
        light::Run);
}
