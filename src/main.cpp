#include <fmt/core.h>
#include <signal.h>

#include <csignal>
#include <cstdio>

#include "app/app_config.h"
#include "engine/base/log.h"
#include "engine/runtime.h"
#include "platform/folder_lock.h"
#include "platform/host.h"
#include "platform/message_window.h"
#include "platform/options.h"
#include "platform/terminal_text.h"
#include "scenes/scenes.h"

namespace {

constexpr int kCannotRun = 1;
constexpr int kBadUsage = 2;

void WriteLogLine(engine::LogType type, std::string_view message) {
    using enum engine::LogType;
    // The lines of debug builds alone never reach here.
    const char* prefix = type == Error ? "error: " : type == Warning ? "warning: " : "";
    // A line may name a file, whose control characters the terminal would obey.
    const std::string line = platform::WithEscapedControls(message);
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

AppConfig ReadConfig(engine::Resources& resources, const platform::Options& options) {
    AppConfig config;
    config.Override(resources.LoadText("config").value());
    try {
        if (options.configFile) config.Override(platform::ReadFile(*options.configFile));
    } catch (const std::runtime_error& error) {
        throw platform::UsageError(fmt::format("--config: {}", error.what()));
    }
    return config;
}

/// SDL turns SIGTERM into a request to quit, which saves the game; a closed terminal must too.
/// Like SDL with SIGTERM, this leaves a hang-up that the app was started to ignore ignored.
void QuitOnHangUp() {
    struct sigaction was {};
    if (sigaction(SIGHUP, nullptr, &was) == 0 && was.sa_handler == SIG_IGN) return;
    std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
}

void Play(const platform::Options& options) {
    const engine::LogListener log{WriteLogLine};
    QuitOnHangUp();
    platform::Host host{platform::AssetsFolder(), options};
    const AppConfig config = ReadConfig(host.Ports().resources, options);
    engine::Runtime runtime{host.Ports(), host.ScreenSize()};
    scenes::Install(runtime, config);
    host.Run(runtime);
}

int Fail(const std::exception& error, int exitCode) {
    std::fprintf(stderr, "cardtable: %s\n", platform::WithEscapedControls(error.what()).c_str());
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const platform::Options options = platform::ParseOptions({argv + 1, argv + argc});
        if (options.wantsHelp) {
            fmt::print("{}", platform::kHelp);
        } else if (options.wantsVersion) {
            fmt::print("Card Table {}\n", CARDTABLE_VERSION);
        } else {
            Play(options);
        }
        return 0;
    } catch (const platform::UsageError& error) {
        return Fail(error, kBadUsage);
    } catch (const platform::FolderInUse& error) {
        std::fprintf(stderr, "cardtable: %s\n", error.forTerminal.c_str());
        platform::ShowMessage(error.what());
        return kCannotRun;
    } catch (const std::exception& error) {
        return Fail(error, kCannotRun);
    }
}
