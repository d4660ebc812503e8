#pragma once

#include "replay/replay.h"

namespace replay {

/// Plays a logged game again from its draws and its user's choices, and compares the hands, calls,
/// computer cards, totals and winner. An interrupted game has no usable draws, so its hands are
/// taken from the log.
void ReplayCallingGame(const nlohmann::json& game, Report& report, std::string& place);

}  // namespace replay
