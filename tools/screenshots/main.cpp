// Taps its way through the real scenes, and writes a PNG of each screen. It needs no display.

#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/options.h"
#include "screenshots/tour.h"

namespace {

using platform::UsageError;
using screenshots::Tour;

struct Request {
    std::string folder;
    platform::WindowSize size;
    std::vector<std::string> tours;
};

Request ReadRequest(const std::vector<std::string>& arguments) {
    Request request;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        const bool hasValue = next != arguments.end();
        if (argument == "--size" && hasValue) {
            request.size = platform::ParseSize(*next++);
        } else if (argument == "--tour" && hasValue) {
            if (!Tour::All().contains(*next)) throw UsageError("there is no tour named " + *next);
            request.tours.push_back(*next++);
        } else if (request.folder.empty() && !argument.starts_with('-')) {
            request.folder = argument;
        } else {
            throw UsageError("unexpected " + argument);
        }
    }
    if (request.folder.empty()) throw UsageError("name a folder for the pictures");
    if (request.tours.empty()) {
        for (const auto& [name, walk] : Tour::All()) request.tours.push_back(name);
    }
    return request;
}

/// A tour that goes wrong does not keep the others from being taken.
bool Take(const std::string& tour, desktop::Screen& screen, const std::string& folder) {
    screenshots::Studio studio{screen, folder + '/' + tour};
    try {
        Tour::All().at(tour)(studio);
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "screenshots: the tour {} failed: {}\n", tour, error.what());
        studio.ShootFailure();
        return false;
    }
}

void PrintUsage() {
    fmt::print(stderr, "Usage: screenshots DIR [--size WxH] [--tour NAME]...\nTours:");
    for (const auto& [name, walk] : Tour::All()) fmt::print(stderr, " {}", name);
    fmt::print(stderr, "\n");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Request request = ReadRequest({argv + 1, argv + argc});
        std::filesystem::create_directories(request.folder);
        desktop::Screen screen{platform::AssetsFolder(), request.size};
        bool isAllWell = true;
        for (const std::string& tour : request.tours)
            isAllWell &= Take(tour, screen, request.folder);
        return isAllWell ? 0 : 1;
    } catch (const UsageError& error) {
        fmt::print(stderr, "screenshots: {}\n", error.what());
        PrintUsage();
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "screenshots: {}\n", error.what());
        return 1;
    }
}
