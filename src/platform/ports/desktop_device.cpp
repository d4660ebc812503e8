#include "platform/ports/desktop_device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace platform {
namespace {

constexpr float kRumbleStrength = 0.5F;
constexpr Uint32 kRumbleMilliseconds = 200;
/// X refuses a longer clipboard in one request, and SDL would not split it.
constexpr std::size_t kLongestShare = 64 * 1024;

SDL_Haptic* OpenFirstRumbler() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        if (!haptic) continue;
        if (SDL_HapticRumbleInit(haptic) == 0) return haptic;
        SDL_HapticClose(haptic);
    }
    return nullptr;
}

/// The system would open a file, or run a program, for other kinds of address.
bool IsWebAddress(const std::string& url) {
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::none_of(url.begin(), url.end(), [](unsigned char byte) { return byte <= ' '; });
}

/// Runs the system's opener of pages and waits for it, which hands the page to a browser and ends.
/// It gets standard input, output and error alone of the app's open files. Empty, or why not.
std::string OpenInBrowser(const std::string& url) {
    std::vector<char*> environment;
    // A preloaded library of whoever started the app is no business of the browser's.
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view{*variable}.starts_with("LD_PRELOAD="))
            environment.push_back(*variable);
    }
    environment.push_back(nullptr);
    std::string program = "xdg-open";
    std::string page = url;
    char* const arguments[] = {program.data(), page.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, program.c_str(), &actions, &attributes, arguments, environment.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error) return fmt::format("cannot run {}: {}", program, std::strerror(error));

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return fmt::format("{} was lost: {}", program, std::strerror(errno));
    }
    if (!WIFEXITED(status))
        return fmt::format("{} was ended by signal {}", program, WTERMSIG(status));
    if (WEXITSTATUS(status) == 0) return "";
    return fmt::format("{} ended with status {}", program, WEXITSTATUS(status));
}

bool IsConnection(const ifaddrs& link) {
    return link.ifa_addr && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK) &&
           (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
}

}  // namespace

DesktopDevice::~DesktopDevice() {
    if (haptic_ && *haptic_) SDL_HapticClose(*haptic_);
}

void DesktopDevice::Vibrate() {
    if (!haptic_) haptic_ = OpenFirstRumbler();
    if (*haptic_) SDL_HapticRumblePlay(*haptic_, kRumbleStrength, kRumbleMilliseconds);
}

void DesktopDevice::Share(const engine::ShareRequest& request) {
    std::string text = request.text;
    if (text.size() > kLongestShare) {
        std::size_t end = kLongestShare;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        engine::LogWarning(
            fmt::format("The text to share is cut to {} of its {} bytes", end, text.size()));
        text.resize(end);
    }
    const bool isCopied = SDL_SetClipboardText(text.c_str()) == 0;
    tell_(isCopied ? "Copied to the clipboard" : "The clipboard is not available");
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        if (!url.empty()) engine::LogWarning("Not a web address: " + url);
        tell_("There is no page to open");
    } else if (const std::string failure = OpenInBrowser(url); !failure.empty()) {
        engine::LogWarning(fmt::format("Cannot open {}: {}", url, failure));
        tell_("The page could not be opened");
    }
}

engine::Reachability DesktopDevice::NetworkReachability() const {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return engine::Reachability::NotReachable;
    bool isConnected = false;
    for (const ifaddrs* link = links; link; link = link->ifa_next)
        isConnected |= IsConnection(*link);
    freeifaddrs(links);
    return isConnected ? engine::Reachability::ViaLocalAreaNetwork
                       : engine::Reachability::NotReachable;
}

}  // namespace platform
