// Replays a log of Vornel and Ostrane games, and reports where our rules and players differ from
// it.
//
//     calling_replay [FILE]      reads standard input when no file is named

#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "calling_replay/referee/replay.h"

int main(int argc, char** argv) {
    std::ifstream file;
    if (argc > 1) file.open(argv[1]);
    if (argc > 2 || !file) {
        std::cerr << "usage: calling_replay [FILE]\n";
        return 2;
    }

    const calling_replay::Report report = calling_replay::Replay(argc > 1 ? file : std::cin);
    for (const std::string& difference : report.differences) std::cout << difference << '\n';
    std::cout << fmt::format("{} games, {} rounds, {} computer cards; {} games differ\n",
                             report.games, report.rounds, report.computerCards,
                             report.differences.size());
    return report.games > 0 && report.differences.empty() ? 0 : 1;
}
