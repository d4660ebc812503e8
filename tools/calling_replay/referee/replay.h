#pragma once

#include <istream>
#include <string>
#include <vector>

namespace calling_replay {

struct Report {
    int games = 0;
    int rounds = 0;
    int computerCards = 0;
    /// The first difference of each game that has one.
    std::vector<std::string> differences;
};

/// Plays each game of a log, one JSON object to a line, again from its draws and its user's
/// choices, and compares the hands, calls, computer cards, totals and winner. An interrupted game
/// has no usable draws, so its hands are taken from the log.
Report Replay(std::istream& log);

}  // namespace calling_replay
