#pragma once

#include <string>

namespace engine {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

struct ShareRequest {
    std::string chooserTitle;
    std::string mimeType;
    std::string subject;
    std::string text;
};

/// What the app asks of the machine that it runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual void Vibrate() = 0;
    virtual void Share(const ShareRequest& request) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    /// Pixels to a density-independent point.
    virtual float DisplayDensity() const = 0;
    virtual Reachability NetworkReachability() const = 0;
    virtual std::string PackageIdentifier() const = 0;
    /// Whether a phone's package manager can launch that app.
    virtual bool CanLaunchPackage(const std::string& packageName) const = 0;
};

}  // namespace engine
