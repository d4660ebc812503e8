/*
 * Plays each non-empty line of a log as one game, and keeps the first difference of each, so one
 * bad game does not stop the rest.
 */
#include "replay/replay.h"

#include <nlohmann/json.hpp>

#include "replay/calling/referee.h"
#include "replay/sendavo/referee.h"

namespace replay {

Report ReplayLog(std::istream& log) {
    Report report;
    for (std::string line; std::getline(log, line);) {
        if (line.empty()) continue;
        // Counted before parsing, so a line that is not JSON still has a number and is reported.
        std::string place = fmt::format("game {}", ++report.games);
        try {
            const auto game = nlohmann::json::parse(line);
            const auto referee =
                game.at("game") == "sendavo" ? ReplaySendavoGame : ReplayCallingGame;
            referee(game, report, place);
        } catch (const std::exception& difference) {
            // The referee has moved `place` on through its reference, so this names the point it
            // had reached.
            report.differences.push_back(place + ": " + difference.what());
        }
    }
    return report;
}

void QueueDraws(fakes::ScriptedRandom& random, const nlohmann::json& draws) {
    for (const nlohmann::json& draw : draws) {
        random.draws.push_back({draw.at(0), draw.at(1), draw.at(2)});
        const auto [min, max, value] = random.draws.back();
        // The upper end is excluded: a range of 0 to 4 allows 0, 1, 2 and 3.
        Require(value >= min && value < max, "a draw lies outside its range");
    }
}

}  // namespace replay
