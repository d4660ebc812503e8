/*
 * Holds constants for card timing, the client version and sharing, and forwards two texts from the
 * app's configuration.
 */
#pragma once

#include <string>
#include <string_view>

#include "app/app_config.h"

namespace ravik {

/// App-wide constants. Times are in seconds.
struct R {
    static constexpr int CLIENT_VERSION = 1;
    // The F suffix keeps these as float, so arithmetic with other floats stays in float.
    static constexpr float CARD_DISTRIBUTION_TIME = 0.7F;
    static constexpr float CARD_SORT_TIME = 0.1F;
    static constexpr float PLAYER_PLAYING_GAP = 1.0F;
    static constexpr float TRICK_ROUND_GAP = 2.5F;
    static constexpr float GAME_ROUND_GAP = 1.0F;
    static constexpr float TAKE_CARD_TIME = 0.3F;
    static constexpr float CARD_REARRANGE_TIME = 0.5F;
    static constexpr float UN_BTN_ANIMATION_TIME = 0.5F;
    static constexpr std::string_view SHARE_SUBJECT = "Let's Play Card Games";

    // These two are the publisher's.
    static std::string STORE_URL(const AppConfig& config) { return config.storeUrl; }
    // Built from the configuration on each call, so it needs a loaded AppConfig, unlike the
    // constants above.
    static std::string SHARE_MESSAGE(const AppConfig& config) { return config.ShareMessage(); }
};

}  // namespace ravik
