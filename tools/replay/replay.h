#pragma once

#include <fmt/core.h>

#include <istream>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/scripted_random.h"

/// What the referees of all games share. A log holds one game to a line, as a JSON object.
namespace replay {

struct Report {
    int games = 0;
    int rounds = 0;
    int computerCards = 0;
    /// The first difference of each game that has one.
    std::vector<std::string> differences;
};

/// Plays one game again, keeps `place` at where it is, and throws at the first difference.
using Referee = void (*)(const nlohmann::json& game, Report& report, std::string& place);

Report ReplayLog(std::istream& log, Referee referee);
/// A whole program, which reads the file that its argument names, or else standard input.
int Main(int argc, char** argv, Referee referee);

/// Makes the logged draws the next ones of `random`.
void QueueDraws(fakes::ScriptedRandom& random, const nlohmann::json& draws);

inline void Require(bool holds, std::string_view complaint) {
    if (!holds) throw std::runtime_error(std::string(complaint));
}

template <class Value>
void RequireSame(std::string_view what, const Value& ours, const Value& logged) {
    if (ours == logged) return;
    throw std::runtime_error(fmt::format("{}: ours {}, logged {}", what, ours, logged));
}

}  // namespace replay
