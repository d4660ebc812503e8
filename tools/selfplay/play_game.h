#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "driver/game.h"
#include "selfplay/scribe.h"

namespace selfplay {

struct Settings {
    driver::Game game = driver::Game::Sendavo;
    std::uint64_t seed = 1;
    /// Leave the table and resume, about once a round.
    bool interrupts = false;
    /// Where to copy each file that the app saves.
    std::optional<std::filesystem::path> savesFolder;
};

struct PlayedGame {
    Json log;
    long frames = 0;
};

/// Plays one whole game on a fresh install. Whatever goes wrong throws, naming seed and frame.
PlayedGame PlayGame(const Settings& settings);

}  // namespace selfplay
