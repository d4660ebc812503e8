#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/random.h"

namespace fuzz {

/// Changes a few values of a saved file and leaves it well formed. Damage to single bytes seldom
/// gets past the format; this reaches the records' own checks, and the game behind them.
/// Gives nothing for bytes that are no saved file.
std::optional<std::string> MutateFields(std::string_view file, engine::Random& random);

}  // namespace fuzz
