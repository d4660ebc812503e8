#include <benchmark/benchmark.h>

#include <chrono>

#include "sendavo_soak/random_rounds.h"

namespace {

/// One computer card, from the question to the card on the table, over the positions of whole
/// rounds. It should stay under 5 microseconds.
void SendavoDecision(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    sendavo_soak::RandomRounds rounds{1};
    for ([[maybe_unused]] const auto iteration : state) {
        rounds.GoToNextDecision();
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(rounds.Decide());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

BENCHMARK(SendavoDecision)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
