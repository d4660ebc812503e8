#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

/// What a network tells of one advert. It may do so on any thread, until the advert is destroyed.
struct AdvertReports {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failed;
    std::function<void()> closed;
};

/// A banner along the bottom of the screen, or an interstitial over all of it.
class Advert {
public:
    virtual ~Advert() = default;

    virtual void Load() = 0;
    /// Loaded, and not yet shown.
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;
};

/// A network with banners and interstitials, which are registered with a scene object.
class AdvertNetworkA {
public:
    virtual ~AdvertNetworkA() = default;

    virtual void Initialize(const std::string& testDevice) = 0;
    /// The height is in density-independent points.
    virtual std::unique_ptr<Advert> CreateBanner(const std::string& placement, int height,
                                                 GameObject& host, AdvertReports reports) = 0;
    virtual std::unique_ptr<Advert> CreateInterstitial(const std::string& placement,
                                                       GameObject& host, AdvertReports reports) = 0;
};

/// A network with interstitials only.
class AdvertNetworkB {
public:
    virtual ~AdvertNetworkB() = default;

    virtual std::unique_ptr<Advert> CreateInterstitial(AdvertReports reports) = 0;
};

}  // namespace engine
