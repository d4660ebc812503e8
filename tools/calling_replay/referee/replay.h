#pragma once

#include "replay/replay.h"

namespace calling_replay {

/// Plays a logged game again from its draws and its user's choices, and compares the hands, calls,
/// computer cards, totals and winner. An interrupted game has no usable draws, so its hands are
/// taken from the log.
void ReplayGame(const nlohmann::json& game, replay::Report& report, std::string& place);

}  // namespace calling_replay
