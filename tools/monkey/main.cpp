/*
 * Runs one Monkey after another, each with the next seed and a fresh app, until the tally they
 * share reaches the wanted frames, and then prints the totals. An exception from a Monkey ends the
 * loop.
 */
#include <fmt/core.h>

#include <algorithm>

#include "command_line/arguments.h"
#include "monkey/monkey.h"

namespace {

constexpr std::string_view kUsage = "monkey [--seed S] [--frames N]";
/// Each install has the next seed, so that a failure can be repeated without all that went before.
constexpr long kFramesPerInstall = 250'000;

void Run(command_line::Arguments& arguments) {
    std::uint64_t seed = arguments.Number("--seed", 1);
    const auto frames = static_cast<long>(arguments.Number("--frames", kFramesPerInstall));
    arguments.RequireNoneLeft();

    monkey::Tally tally;
    while (tally.frames < frames) {
        // A run goes past its share while its last deed and sober spell finish, so what remains is
        // worked out from the tally. For 300,000 frames, the second run is asked for a little
        // under 50,000.
        monkey::Monkey{seed++, tally}.Run(std::min(kFramesPerInstall, frames - tally.frames));
    }
    fmt::print(
        "{} frames, {} restarts, {} resumes, {} tricks, {} finished games, {} adverts; "
        "a user could go on all {} times\n",
        tally.frames, tally.restarts, tally.resumes, tally.tricks, tally.games, tally.adverts,
        tally.soberSpells);
}

}  // namespace

int main(int argc, char** argv) { return command_line::Main(argc, argv, kUsage, Run); }
