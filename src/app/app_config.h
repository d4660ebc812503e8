#pragma once

#include <string>
#include <string_view>

namespace engine {
class Archive;
}

/// What belongs to a publisher. The members are the keys of assets/config.json.
struct AppConfig {
    /// One of the app's own stand-in advert networks.
    struct Network {
        static constexpr std::string_view kClassName = "AppConfig.Network";
        void Describe(engine::Archive& archive);

        bool enabled = false;
        float loadSeconds = 1;
        bool failsToLoad = false;
    };

    struct Adverts {
        static constexpr std::string_view kClassName = "AppConfig.Adverts";
        void Describe(engine::Archive& archive);

        bool enabled = false;
        bool banner = false;
        bool interstitial = false;
        std::string bannerPlacement;
        std::string interstitialPlacement;
        std::string testDevice;
        Network networkA;
        Network networkB;
    };

    static constexpr std::string_view kClassName = "AppConfig";
    void Describe(engine::Archive& archive);

    /// Sets the keys that a JSON object names, at any depth, and keeps the rest. An unknown key or
    /// a value of the wrong type throws `engine::FormatError` and changes nothing.
    void Override(std::string_view json);

    /// `shareText`, followed by the store page if there is one.
    std::string ShareMessage() const;

    Adverts adverts;
    std::string remoteConfigUrl;
    std::string probeUrl;
    std::string storeUrl;
    std::string shareText;
    bool console = false;
};
