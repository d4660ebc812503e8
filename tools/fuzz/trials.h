#pragma once

#include <string_view>

#include "driver/game.h"

/// What must hold of any bytes that turn up as a game's saved file. Each throws when it does not.
namespace fuzz {

/// The loader gives a record or raises one of its own two errors, and a record that it gives can
/// be saved and read again. True if the file loads.
bool TryLoading(driver::Game game, std::string_view file);

/// A user who taps Resume can play the round out and begin the next, or finish the game. No error
/// is logged and no card is lost on the way, and the game that is left behind loads in its turn.
void TryPlayingOn(driver::Game game, std::string_view file);

}  // namespace fuzz
