#pragma once

#include <fmt/core.h>

#include <istream>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/scripted_random.h"

/// Referees that play logged games again, with no screen and no waits. A log holds one game to a
/// line, as a JSON object.
namespace replay {

struct Report {
    int games = 0;
    int rounds = 0;
    int computerCards = 0;
    /// The first difference of each game that has one.
    std::vector<std::string> differences;
};

Report ReplayLog(std::istream& log);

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
