#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <vector>

#include "platform/ports/disk_files.h"
#include "program/windowed_app.h"

namespace program {
namespace {

/// The descriptors in a listing of /proc/self/fd, but that of the listing itself.
std::set<int> DescriptorsIn(const std::string& listing) {
    const std::regex entry{R"((\d+) -> (.*))"};
    std::set<int> descriptors;
    for (std::sregex_iterator match{listing.begin(), listing.end(), entry}, end; match != end;
         ++match) {
        if (!std::regex_match((*match)[2].str(), std::regex{R"(/proc/\d+/fd)"})) {
            descriptors.insert(std::stoi((*match)[1].str()));
        }
    }
    return descriptors;
}

/// The app's own files and folders that it holds open without O_CLOEXEC, which would pass to any
/// program that it starts.
std::vector<std::string> InheritedFiles(pid_t app, const std::vector<std::string>& folders) {
    constexpr int kCloseOnExec = 02000000;
    std::vector<std::string> inherited;
    const std::string descriptors = fmt::format("/proc/{}/fd", app);
    for (const auto& link : std::filesystem::directory_iterator{descriptors}) {
        std::error_code gone;
        const std::string target = std::filesystem::read_symlink(link, gone);
        const bool isOurs =
            std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
                return target == folder || target.starts_with(folder + '/');
            });
        if (gone || !isOurs) continue;
        std::ifstream info{fmt::format("/proc/{}/fdinfo/{}", app, link.path().filename().string())};
        for (std::string line; std::getline(info, line);) {
            if (line.starts_with("flags:") &&
                (std::stoi(line.substr(6), nullptr, 8) & kCloseOnExec) == 0) {
                inherited.push_back(target);
            }
        }
    }
    return inherited;
}

// The opener of pages stands in for a browser that stays open, and writes down what it was given.
TEST(StartedProgram, HoldsNoneOfTheAppsFilesWhichAreAllClosedOnExec) {
    WindowedApp app{{640, 360}};
    const std::string folder = app.scratch / "bin";
    std::filesystem::create_directories(folder);
    const std::string opener = folder + "/xdg-open";
    std::ofstream{opener} << "#!/bin/sh\necho $$ >\"$0.pid\"\n"
                          << "ls -l /proc/self/fd >\"$0.part\" && mv \"$0.part\" \"$0.fds\"\n"
                          << "exec sleep 600\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    app.environment = {"PATH=" + folder + ':' + std::getenv("PATH")};
    app.overrides = R"({"storeUrl": "https://example.org/cardtable"})";

    app.Start();
    EXPECT_THAT(InheritedFiles(app.Process().Id(), {AssetsPath(), app.dataFolder}),
                testing::IsEmpty());
    app.Tap("Rate");
    app.Tap("Rate now");
    const std::string listing = opener + ".fds";
    EXPECT_TRUE(desktop::Eventually([&] { return std::filesystem::exists(listing); }));
    // The app does not stand still for as long as the browser is open.
    EXPECT_EQ(app.Stop(SIGTERM), 0);
    kill(std::stoi(platform::ReadFile(opener + ".pid")), SIGKILL);
    const std::string fds = platform::ReadFile(listing);
    EXPECT_EQ(DescriptorsIn(fds), (std::set{0, 1, 2})) << fds;
}

}  // namespace
}  // namespace program
