// Kills the real program at random moments around its saves, and checks what it leaves on disk.

#include <fmt/core.h>

#include <csignal>
#include <filesystem>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "command_line/arguments.h"
#include "engine/base/errors.h"
#include "engine/storage/nrbf.h"
#include "kill_saves/folder_watch.h"
#include "program/windowed_app.h"

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using Files = std::map<std::string, std::string>;

/// A save makes a file, writes it, closes it and renames it; the preferences then do the same.
constexpr int kChangesOfTwoSaves = 8;

bool IsWhole(const std::string& name, const std::string& bytes) {
    if (name == engine::Preferences::kFileName) return nlohmann::json::accept(bytes);
    try {
        engine::nrbf::Decode(bytes);
        return true;
    } catch (const engine::FormatError&) {
        return false;
    }
}

class Trial {
public:
    explicit Trial(std::uint64_t seed) : random_(seed) {
        std::filesystem::create_directories(app_.dataFolder);
    }

    /// One run of the program, which meets its end as it begins a game or as it quits one.
    void Live() {
        const driver::Game game = driver::kGames.at(random_.Range(0, 3));
        const Files before = app_.SavedFiles();
        app_.seed = random_.Range(0, 1'000'000);
        app_.Start();
        app_.Tap(TitleOf(game));
        app_.Settle();

        const bool resumes = app_.Twin().CanTap("Resume") && random_.Range(0, 2) == 0;
        const auto begin = [&] { app_.Tap(resumes ? "Resume" : "New Game"); };
        // Resume writes nothing, so only the saves of quitting can be interrupted after it.
        if (random_.Range(0, 3) == 0 && !resumes) {
            KillDuring(begin);
        } else {
            begin();
            std::this_thread::sleep_for(milliseconds{random_.Range(100, 1500)});
            KillDuring([&] { app_.Process().Signal(SIGTERM); });
        }
        RequireNoError();
        // New Game discards the saved one, and so does Resume of one that cannot go on.
        RequireWholeFiles(before, driver::NameOf(game));
    }

    int kills = 0;
    /// Those that left a temporary file behind.
    int killsInsideASave = 0;
    int filesChecked = 0;

private:
    void KillDuring(const std::function<void()>& causeOfSaves) {
        const int changes = random_.Range(1, kChangesOfTwoSaves + 1);
        const microseconds delay{random_.Range(0, 2) * random_.Range(0, 500)};
        const kill_saves::FolderWatch watch{app_.dataFolder};
        auto killer = std::async(std::launch::async, [&] {
            watch.AwaitChanges(changes);
            std::this_thread::sleep_for(delay);
            app_.Process().Signal(SIGKILL);
        });
        causeOfSaves();
        killer.get();

        const int result = app_.Process().Wait();
        if (result != -SIGKILL && result != 0) throw std::runtime_error("the program has crashed");
        if (result == -SIGKILL) ++kills;
    }

    void RequireNoError() {
        const std::string log = app_.Process().Errors();
        if (log.find("error: ") != std::string::npos) throw std::runtime_error(log);
    }

    void RequireWholeFiles(const Files& before, std::string_view mayBeGone) {
        const Files after = app_.SavedFiles();
        for (const auto& [name, bytes] : before) {
            if (name == mayBeGone || name.ends_with(".tmp") || after.contains(name)) continue;
            throw std::runtime_error(name + " is lost");
        }
        for (const auto& [name, bytes] : after) {
            if (name.ends_with(".tmp")) {
                if (!before.contains(name)) ++killsInsideASave;
            } else if (IsWhole(name, bytes)) {
                ++filesChecked;
            } else {
                throw std::runtime_error(name + " is damaged");
            }
        }
    }

    engine::SeededRandom random_;
    program::WindowedApp app_{{480, 270}};
};

void Run(command_line::Arguments& arguments) {
    const auto wanted = static_cast<int>(arguments.Number("--kills", 200));
    const std::uint64_t seed = arguments.Number("--seed", 1);
    arguments.RequireNoneLeft();

    Trial trial{seed};
    while (trial.kills < wanted) trial.Live();
    fmt::print("{} kills, at least {} of them inside a save; {} files checked, all whole\n",
               trial.kills, trial.killsInsideASave, trial.filesChecked);
}

}  // namespace

int main(int argc, char** argv) {
    return command_line::Main(argc, argv, "kill_saves [--kills N] [--seed S]", Run);
}
