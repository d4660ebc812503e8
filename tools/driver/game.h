/*
 * Lists the games and maps each one to a short name and back, with nullopt for an unknown name.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "scenes/game.h"

namespace driver {

using scenes::Game;
using scenes::TitleOf;

inline constexpr std::array kGames = {Game::Sendavo, Game::Vornel, Game::Ostrane};

/// In logs and options, and of its saved file.
constexpr std::string_view NameOf(Game game) {
    // The enumerator's value is the index, so the names must keep the enum's order, from 0.
    return std::array{"sendavo", "vornel", "ostrane"}[static_cast<int>(game)];
}

constexpr std::optional<Game> GameNamed(std::string_view name) {
    for (const Game game : kGames) {
        if (NameOf(game) == name) return game;
    }
    return std::nullopt;
}

}  // namespace driver
