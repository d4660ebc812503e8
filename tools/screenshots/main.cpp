// Taps its way through the real scenes, and writes a PNG of each screen. It needs no display.

#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <vector>

#include "command_line/arguments.h"
#include "platform/options.h"
#include "screenshots/tour.h"

namespace {

using command_line::UsageError;
using screenshots::Tour;

// Without --size the default WindowSize is used. A bad size is thrown again as the command line's
// own UsageError, like the other wrong arguments.
platform::WindowSize ReadSize(command_line::Arguments& arguments) {
    const std::optional<std::string> text = arguments.Text("--size");
    try {
        return text ? platform::ParseSize(*text) : platform::WindowSize{};
    } catch (const platform::UsageError& error) {
        throw UsageError(error.what());
    }
}

/// Those named, or else all.
std::vector<std::string> ReadTours(command_line::Arguments& arguments) {
    std::vector<std::string> tours;
    while (const std::optional<std::string> name = arguments.Text("--tour")) {
        // Names are checked before the folder is made or a screen opened, so a mistyped one costs
        // nothing.
        if (!Tour::All().contains(*name)) throw UsageError("there is no tour named " + *name);
        // Keeps the order given, and a name given twice is taken twice.
        tours.push_back(*name);
    }
    if (tours.empty()) {
        for (const auto& [name, walk] : Tour::All()) tours.push_back(name);
    }
    return tours;
}

/// A tour that goes wrong does not keep the others from being taken.
bool Take(const std::string& tour, desktop::Screen& screen, const std::string& folder) {
    // Each tour has its own path: folder "out" and tour "a" give "out/a". The studio stands
    // outside the try block so that the handler can still use it.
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

void Run(command_line::Arguments& arguments) {
    const platform::WindowSize size = ReadSize(arguments);
    const std::vector<std::string> tours = ReadTours(arguments);
    const std::optional<std::string> folder = arguments.Operand();
    // Has to follow the last read, since by then whatever is left is an argument that nothing
    // asked for.
    arguments.RequireNoneLeft();
    if (!folder) throw UsageError("name a folder for the pictures");

    std::filesystem::create_directories(*folder);
    // One screen serves all the tours, in turn.
    desktop::Screen screen{platform::AssetsFolder(), size};
    bool isAllWell = true;
    // The &= always calls Take, where && would skip the remaining tours after the first failure.
    for (const std::string& tour : tours) isAllWell &= Take(tour, screen, *folder);
    // Thrown only after the last tour, so the run still fails as a whole when any tour did.
    if (!isAllWell) throw std::runtime_error("some pictures are missing");
}

}  // namespace

int main(int argc, char** argv) {
    std::string usage = "screenshots DIR [--size WxH] [--tour NAME]...\ntours:";
    // The names come from the same table that ReadTours checks against, so the help text cannot
    // fall behind it.
    for (const auto& [name, walk] : Tour::All()) usage += ' ' + name;
    return command_line::Main(argc, argv, usage, Run);
}
