#pragma once

#include "calling/rules/game_data.h"
#include "engine/ports/random.h"

namespace com::ravik::cardgames::vornel {

/// Deals a round from the gathered deck. Most deals leave no hand with a singleton.
void Deal(calling::GameData& game, engine::Random& random);

}  // namespace com::ravik::cardgames::vornel
