#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ports/adverts.h"
#include "engine/scene/component.h"

namespace com::ravik::ad {

/// Loads adverts from two networks, and decides when an interstitial may be shown. It outlives its
/// scene. The networks' reports are handed to the main thread, so all of this runs there.
class AdController : public engine::Component {
public:
    static constexpr std::string_view AD_PROVIDER_AN = "an";
    static constexpr std::string_view AD_PROVIDER_SA = "sa";
    static constexpr std::string_view DEFAULT_PRIMARY_AD_PROVIDER = AD_PROVIDER_SA;
    static constexpr std::string_view KEY_PRIME_AD_PROVIDER = "primaryAdProvider";
    static constexpr int kBannerHeight = 50;

    AdController();

    void Init();

    void LoadBanner();
    bool IsBannerAdLoaded() const { return isBannerAdLoaded; }
    bool IsBannerAdLoading() const { return isBannerAdLoading; }

    /// From the primary network.
    void CreateAndLoadInterstitialAd();
    bool IsInterstitialAdLoaded() const;
    bool IsInterstitialAdLoading() const;

    /// A table's offer. True if an advert is now showing; `onClose` then runs when it closes.
    bool ShowInterstitialAdInOffline(engine::Owner owner, engine::Action onClose);
    void ShowInterstitialAdInLobby();
    void ResetInterstitialAdCounter() { interstitialAdCounter = 1; }
    /// The action runs at every close, until it is replaced or cleared or its owner is gone.
    void SetInterstitialAdClosedAction(engine::Owner owner, engine::Action onClose);
    void ClearInterstitialAdClosedction() { interstitialAdCloseAction.RemoveAll(); }
    void FireInterstitialAdClosedAction() { interstitialAdCloseAction.Raise(); }

    bool IsNetworkAInterstitialAdLoaded() const;
    bool IsNetworkBInterstitialAdLoaded() const;
    bool IsNetworkAInterstitialAdLoading() const { return isNetworkAInterstitialAdLoading; }
    bool IsNetworkBInterstitialAdLoading() const { return isNetworkBInterstitialAdLoading; }

    const std::string& PrimaryAdProvider() const { return primaryAdProvider; }
    void SetPrimaryAdProvider(std::string_view provider);
    void SetInterstitialAdCoolDownTime(float time) { interstitialAdCoolDownTime = time; }
    /// Throws `std::invalid_argument` below 1.
    void SetInterstitialAdFrequency(int frequency);
    /// Heeds neither the counter nor the cool-down.
    void ShowInterstitialAd();

    bool isAdActive = false;
    bool isBannerAdActive = false;
    bool isInterstitialAdActive = false;
    bool isNetworkAEnabled = false;
    bool isNetworkBEnabled = false;
    engine::Handle<engine::AdvertNetworkA> networkA;
    engine::Handle<engine::AdvertNetworkB> networkB;
    std::string NETWORK_A_INTERSTITIAL_AD_ID;
    std::string NETWORK_A_BANNER_AD_ID;
    std::string testDevice;

private:
    using Handler = void (AdController::*)();

    void Start() override;

    engine::AdvertReports ReportsTo(Handler loaded, Handler failed, Handler closed = nullptr);
    void OnBannerLoaded();
    void OnBannerFailed() { isBannerAdLoading = false; }

    void LoadFromNetworkA();
    void OnNetworkALoaded();
    void OnNetworkAFailed();
    void OnNetworkAClosed();

    void LoadFromNetworkB();
    void OnNetworkBLoaded() { isNetworkBInterstitialAdLoading = false; }
    void OnNetworkBFailed();
    void OnNetworkBClosed();

    bool HasInterstitialObject() const;
    engine::Advert* ChooseOrLoad();
    void StartCoolDown();
    engine::Routine ActivateInterstitialAd();

    std::unique_ptr<engine::Advert> bannerAdView;
    bool isBannerAdLoading = false;
    bool isBannerAdLoaded = false;
    std::unique_ptr<engine::Advert> networkAInterstitialAd;
    bool isNetworkAInterstitialAdLoading = false;
    bool isNetworkAInterstitialAdLoaded = false;
    std::unique_ptr<engine::Advert> networkBInterstitialAd;
    bool isNetworkBInterstitialAdLoading = false;
    engine::Event<> interstitialAdCloseAction;
    float interstitialAdCoolDownTime = 120;
    bool interstitialAdCoolDownComplete = true;
    engine::RoutineId coolDown = engine::RoutineId::None;
    int interstitialAdCounter = 1;
    int interstitialAdFrequency = 3;
    std::string primaryAdProvider;
};

}  // namespace com::ravik::ad
