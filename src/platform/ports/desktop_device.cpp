#include "platform/ports/desktop_device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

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
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        engine::LogWarning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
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
