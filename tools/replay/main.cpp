// Replays a log of games, and reports where our rules and computer players differ from it.

#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "command_line/arguments.h"
#include "replay/replay.h"

namespace {

// Replays the named file, or standard input when no file is named.
void Run(command_line::Arguments& arguments) {
    const std::optional<std::string> path = arguments.Operand();
    arguments.RequireNoneLeft();
    std::ifstream file;
    if (path) file.open(*path);
    // A stream that was never opened is still in a good state, so without a path this does not
    // throw and *path is not read.
    if (!file) throw command_line::UsageError("cannot read " + *path);

    const replay::Report report = replay::ReplayLog(path ? file : std::cin);
    for (const std::string& difference : report.differences) fmt::print("{}\n", difference);
    fmt::print("{} games, {} rounds, {} computer cards; {} games differ\n", report.games,
               report.rounds, report.computerCards, report.differences.size());
    // The failures are thrown last, so the differences and the summary are printed even then.
    replay::Require(report.games > 0, "the log holds no game");
    replay::Require(report.differences.empty(), "the log does not replay");
}

}  // namespace

int main(int argc, char** argv) { return command_line::Main(argc, argv, "replay [FILE]", Run); }
