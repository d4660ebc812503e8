#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ports/device.h"

struct _SDL_Haptic;  // NOLINT(bugprone-reserved-identifier): SDL's own name

namespace platform {

/// Does what a desktop can in place of what a phone would.
class DesktopDevice final : public engine::Device {
public:
    /// Tells the user in a line of the host's own.
    using Tell = std::function<void(std::string text)>;

    explicit DesktopDevice(Tell tell) : tell_(std::move(tell)) {}
    ~DesktopDevice() override;

    void Vibrate() override;
    void Share(const engine::ShareRequest& request) override;
    void OpenUrl(const std::string& url) override;
    float DisplayDensity() const override { return density_; }
    engine::Reachability NetworkReachability() const override;
    std::string PackageIdentifier() const override { return "cardtable"; }
    bool CanLaunchPackage(const std::string& /*packageName*/) const override { return false; }

    void SetDisplayDensity(float pixelsPerPoint) { density_ = pixelsPerPoint; }

    /// Reaps the openers of pages that have ended, and tells the user of each that failed. It
    /// never waits, and the host calls it at every frame.
    void ReapOpeners();

private:
    /// A program started to open a page, which may not have ended yet.
    struct Opener {
        pid_t id;
        std::string url;
    };

    Tell tell_;
    float density_ = 1;
    /// Looked for at the first vibration, and null if there was none.
    std::optional<_SDL_Haptic*> haptic_;
    std::vector<Opener> openers_;
};

}  // namespace platform
