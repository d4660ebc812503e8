#pragma once

#include "replay/replay.h"

namespace replay {

/// Plays a logged game again from its draws and its user's choices, and compares the hands, the
/// contract, every computer card and draw, the totals and the winner. An interrupted game has no
/// usable draws, so only its rules and scores are checked.
void ReplaySendavoGame(const nlohmann::json& game, Report& report, std::string& place);

}  // namespace replay
