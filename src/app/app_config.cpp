/*
 * Ties the settings to their JSON keys: each Describe names its members to an archive, and
 * Override reads through those same descriptions. Renaming a key string therefore changes which
 * files can be read.
 */
#include "app/app_config.h"

#include "engine/storage/json.h"

void AppConfig::Network::Describe(engine::Archive& archive) {
    archive.Field("enabled", enabled);
    archive.Field("loadSeconds", loadSeconds);
    archive.Field("failsToLoad", failsToLoad);
}

void AppConfig::Adverts::Describe(engine::Archive& archive) {
    archive.Field("enabled", enabled);
    archive.Field("banner", banner);
    archive.Field("interstitial", interstitial);
    archive.Field("bannerPlacement", bannerPlacement);
    archive.Field("interstitialPlacement", interstitialPlacement);
    archive.Field("testDevice", testDevice);
    archive.Field("networkA", networkA);
    archive.Field("networkB", networkB);
}

void AppConfig::Describe(engine::Archive& archive) {
    archive.Field("adverts", adverts);
    archive.Field("remoteConfigUrl", remoteConfigUrl);
    archive.Field("probeUrl", probeUrl);
    archive.Field("storeUrl", storeUrl);
    archive.Field("shareText", shareText);
    archive.Field("console", console);
}

void AppConfig::Override(std::string_view json) {
    // Reading into a copy keeps the current values of unnamed keys, and a throw leaves this object
    // untouched. For example, {"console": true} changes that one flag.
    AppConfig changed = *this;
    engine::ReadJsonInto(json, changed, engine::Fit::KnownFields);
    *this = std::move(changed);
}

std::string AppConfig::ShareMessage() const {
    // An empty storeUrl adds no trailing space.
    return storeUrl.empty() ? shareText : shareText + " " + storeUrl;
}
