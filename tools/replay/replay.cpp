#include "replay/replay.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace replay {

Report ReplayLog(std::istream& log, Referee referee) {
    Report report;
    for (std::string line; std::getline(log, line);) {
        if (line.empty()) continue;
        std::string place = fmt::format("game {}", ++report.games);
        try {
            referee(nlohmann::json::parse(line), report, place);
        } catch (const std::exception& difference) {
            report.differences.push_back(place + ": " + difference.what());
        }
    }
    return report;
}

int Main(int argc, char** argv, Referee referee) {
    std::ifstream file;
    if (argc > 1) file.open(argv[1]);
    if (argc > 2 || !file) {
        std::cerr << "usage: " << argv[0] << " [FILE]\n";
        return 2;
    }

    const Report report = ReplayLog(argc > 1 ? file : std::cin, referee);
    for (const std::string& difference : report.differences) std::cout << difference << '\n';
    std::cout << fmt::format("{} games, {} rounds, {} computer cards; {} games differ\n",
                             report.games, report.rounds, report.computerCards,
                             report.differences.size());
    return report.games > 0 && report.differences.empty() ? 0 : 1;
}

void QueueDraws(fakes::ScriptedRandom& random, const nlohmann::json& draws) {
    for (const nlohmann::json& draw : draws) {
        random.draws.push_back({draw.at(0), draw.at(1), draw.at(2)});
        const auto [min, max, value] = random.draws.back();
        Require(value >= min && value < max, "a draw lies outside its range");
    }
}

}  // namespace replay
