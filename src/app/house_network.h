#pragma once

#include <functional>

#include "engine/ports/adverts.h"
#include "engine/scene/game_object.h"

/// Stands in for either advert network, with adverts for the app's own games. Like a real one it
/// reports from another thread; but it keeps the app's time and waits for that thread, so a run
/// still repeats exactly.
class HouseNetwork : public engine::Component,
                     public engine::AdvertNetworkA,
                     public engine::AdvertNetworkB {
public:
    HouseNetwork();

    void Initialize(const std::string& /*testDevice*/) override {}
    std::unique_ptr<engine::Advert> CreateBanner(const std::string& placement, int height,
                                                 engine::GameObject& host,
                                                 engine::AdvertReports reports) override;
    std::unique_ptr<engine::Advert> CreateInterstitial(const std::string& placement,
                                                       engine::GameObject& host,
                                                       engine::AdvertReports reports) override;
    std::unique_ptr<engine::Advert> CreateInterstitial(engine::AdvertReports reports) override;

    /// What an interstitial's close button calls. The back key does the same.
    void CloseInterstitial();

    float loadSeconds = 1;
    bool failsToLoad = false;
    std::function<engine::GameObject&(engine::GameObject& parent, int height)> bannerView;
    engine::Prefab interstitialView;

private:
    class HouseAdvert;

    void Update() override;

    engine::Handle<HouseAdvert> shownInterstitial_;
};
