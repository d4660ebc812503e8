// Plays seeded rounds of Sendavo, and stops at a computer card that breaks the rules. After a
// change to the card play, run it under the sanitizers:
//
//     cmake --preset sanitize && cmake --build --preset sanitize --target sendavo_soak
//     build-sanitize/bin/sendavo_soak --rounds 100000

#include <fmt/core.h>

#include "command_line/arguments.h"
#include "sendavo_soak/random_rounds.h"

namespace {

constexpr std::string_view kUsage = "sendavo_soak [--seed S] [--rounds N]";

void Run(command_line::Arguments& arguments) {
    const std::uint64_t seed = arguments.Number("--seed", 1);
    const auto rounds = static_cast<long>(arguments.Number("--rounds", 100'000));
    arguments.RequireNoneLeft();

    const sendavo_soak::Tally tally = sendavo_soak::RandomRounds{seed}.Play(rounds);
    fmt::print("{} rounds, {} single hands, {} computer cards, all legal; digest {:016x}\n",
               tally.rounds, tally.singleHands, tally.decisions, tally.digest);
}

}  // namespace

int main(int argc, char** argv) { return command_line::Main(argc, argv, kUsage, Run); }
