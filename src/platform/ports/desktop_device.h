#pragma once

#include <optional>

#include "engine/ports/device.h"

struct _SDL_Haptic;  // NOLINT(bugprone-reserved-identifier)

namespace platform {

class Notice;
class Window;

/// Does what a desktop can in place of what a phone would.
class DesktopDevice final : public engine::Device {
public:
    DesktopDevice(const Window& window, Notice& notice) : window_(window), notice_(notice) {}
    ~DesktopDevice() override;

    void Vibrate() override;
    void Share(const engine::ShareRequest& request) override;
    void OpenUrl(const std::string& url) override;
    float DisplayDensity() const override;
    engine::Reachability NetworkReachability() const override;
    std::string PackageIdentifier() const override { return "cardtable"; }
    bool CanLaunchPackage(const std::string& /*packageName*/) const override { return false; }

private:
    const Window& window_;
    Notice& notice_;
    /// Looked for at the first vibration, and null if there was none.
    std::optional<_SDL_Haptic*> haptic_;
};

}  // namespace platform
