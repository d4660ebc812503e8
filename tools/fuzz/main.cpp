// The libFuzzer target for saved games; scripts/fuzz builds, seeds and runs it.
//
//     fuzz_saves --game=sendavo|vornel|ostrane [--play] [libFuzzer's options] FOLDER|FILE...
//
// With --play, every file that loads is also resumed and played on through the real scenes.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "fuzz/field_mutator.h"
#include "fuzz/trials.h"

namespace {

std::optional<driver::Game> game;
bool playsOn = false;
long filesLoaded = 0;

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// libFuzzer passes over the options that begin with two dashes.
extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    constexpr std::string_view kGameOption = "--game=";
    for (const std::string_view word : std::span(*argv, *argc)) {
        if (word.starts_with(kGameOption))
            game = driver::GameNamed(word.substr(kGameOption.size()));
        playsOn |= word == "--play";
    }
    if (game) return std::atexit([] { std::fprintf(stderr, "LOADED %ld\n", filesLoaded); });
    std::fputs("usage: fuzz_saves --game=sendavo|vornel|ostrane [--play] FOLDER|FILE...\n", stderr);
    std::exit(2);
}

// Damaged bytes are for the loader. A game is only ever disturbed by the values of its fields.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
    engine::SeededRandom random(seed);
    if (playsOn || random.Range(0, 2) == 0) {
        const auto file = fuzz::MutateFields(AsText(data, size), random);
        if (file && file->size() <= maxSize) {
            std::copy(file->begin(), file->end(), data);
            return file->size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file = AsText(data, size);
    if (!fuzz::TryLoading(*game, file)) return 0;
    ++filesLoaded;
    if (playsOn) fuzz::TryPlayingOn(*game, file);
    return 0;
}
