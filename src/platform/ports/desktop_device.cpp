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

constexpr const char* kOpener = "xdg-open";
constexpr const char* kCannotOpen = "The page could not be opened";

/// Starts the system's opener of pages, which hands the page to a browser. It gets standard input,
/// output and error alone of the app's open files. 0, or the error that kept it from starting.
int StartOpener(const std::string& url, pid_t& opener) {
    std::vector<char*> environment;
    // A preloaded library of whoever started the app is no business of the browser's.
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view{*variable}.starts_with("LD_PRELOAD="))
            environment.push_back(*variable);
    }
    environment.push_back(nullptr);
    std::string program = kOpener;
    std::string page = url;
    char* const arguments[] = {program.data(), page.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (const int error = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1)) {
        posix_spawn_file_actions_destroy(&actions);
        return error;
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    const int error = posix_spawnp(&opener, program.c_str(), &actions, &attributes, arguments,
                                   environment.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

bool IsConnection(const ifaddrs& link) {
    return link.ifa_addr && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK) &&
           (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
}

}  // namespace

DesktopDevice::~DesktopDevice() {
    if (haptic_ && *haptic_) SDL_HapticClose(*haptic_);
    // Those still open carry on without the app, and there is no one left to tell of the others.
    tell_ = [](const std::string& /*text*/) {};
    ReapOpeners();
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
    } else if (pid_t opener = 0; const int error = StartOpener(url, opener)) {
        engine::LogWarning(
            fmt::format("Cannot open {}: cannot run {}: {}", url, kOpener, std::strerror(error)));
        tell_(kCannotOpen);
    } else {
        openers_.push_back({opener, url});
    }
    ReapOpeners();
}

// An opener may last as long as the browser that it started, so none is waited for: the app would
// stand still meanwhile. Each is reaped once it has ended, and then says how it went.
void DesktopDevice::ReapOpeners() {
    std::erase_if(openers_, [this](const Opener& opener) {
        int status = 0;
        const pid_t ended = waitpid(opener.id, &status, WNOHANG);
        if (ended == 0) return false;
        if (ended < 0) return errno != EINTR;
        if (WIFSIGNALED(status)) {
            engine::LogWarning(fmt::format("Cannot open {}: {} was ended by signal {}", opener.url,
                                           kOpener, WTERMSIG(status)));
        } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            engine::LogWarning(fmt::format("Cannot open {}: {} ended with status {}", opener.url,
                                           kOpener, WEXITSTATUS(status)));
        } else {
            return true;
        }
        tell_(kCannotOpen);
        return true;
    });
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
