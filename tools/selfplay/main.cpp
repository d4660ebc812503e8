/*
 * Plays a run of whole games and prints the log of each as one line of JSON. Run turns the
 * arguments into Settings and calls PlayGame with a seed that rises by one: --seed 5 --games 3
 * plays seeds 5, 6 and 7. An exception from a game ends the run.
 */
#include <fmt/core.h>

#include <cstdio>
#include <filesystem>

#include "command_line/arguments.h"
#include "selfplay/play_game.h"

namespace {

constexpr std::string_view kUsage =
    "selfplay --game sendavo|vornel|ostrane --seed S --games N [--interrupt] [--saves DIR]";

void Run(command_line::Arguments& arguments) {
    const auto game = driver::GameNamed(arguments.Text("--game").value_or(""));
    if (!game) throw command_line::UsageError("--game needs the name of a game");
    selfplay::Settings settings{.game = *game,
                                .seed = arguments.Number("--seed", 1),
                                .interrupts = arguments.Flag("--interrupt"),
                                .savesFolder = arguments.Text("--saves")};
    const std::uint64_t games = arguments.Number("--games", 1);
    arguments.RequireNoneLeft();

    if (settings.savesFolder) std::filesystem::create_directories(*settings.savesFolder);
    for (std::uint64_t played = 0; played < games; ++played, ++settings.seed) {
        fmt::print("{}\n", selfplay::PlayGame(settings).log.dump());
    }
    // Output is buffered, so a full disk, say, may not show before the flush.
    if (std::fflush(stdout) != 0) throw std::runtime_error("the log cannot be written");
}

}  // namespace

int main(int argc, char** argv) { return command_line::Main(argc, argv, kUsage, Run); }
