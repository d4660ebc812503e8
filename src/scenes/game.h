#pragma once

#include <array>
#include <string_view>

namespace scenes {

enum class Game { Sendavo, Vornel, Ostrane };

/// As the user reads it. It also names the game's scene, and its button in the lobby.
constexpr std::string_view TitleOf(Game game) {
    return std::array{"Sendavo", "Vornel", "Ostrane"}[static_cast<int>(game)];
}

}  // namespace scenes
