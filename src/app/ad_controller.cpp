#include "app/ad_controller.h"

#include <stdexcept>

#include "app/kept_instance.h"

namespace com::ravik::ad {

AdController::AdController() { startOrder = kManagerStartOrder; }

void AdController::Start() {
    if (!KeepIfFirst(*this)) return Object().Destroy();
    primaryAdProvider_ =
        GetRuntime().preferences.GetString(KEY_PRIME_AD_PROVIDER, DEFAULT_PRIMARY_AD_PROVIDER);
    Init();
}

void AdController::Init() {
    if (!isAdActive) {
        isBannerAdActive = false;
        isInterstitialAdActive = false;
    } else if (isNetworkAEnabled) {
        networkA->Initialize(testDevice);
    }
}

engine::AdvertReports AdController::ReportsTo(Handler loaded, Handler failed, Handler closed) {
    const auto onMainThread = [this](Handler handler) {
        return [this, handler, queue = &GetRuntime().mainThread,
                owner = engine::Owner(*this)](const auto&... /*details*/) {
            if (handler) queue->Enqueue(owner, [this, handler] { (this->*handler)(); });
        };
    };
    return {onMainThread(loaded), onMainThread(failed), onMainThread(closed)};
}

// The banner

void AdController::LoadBanner() {
    if (!isBannerAdActive || bannerAdView_) return;
    bannerAdView_ = networkA->CreateBanner(
        NETWORK_A_BANNER_AD_ID, kBannerHeight, Object(),
        ReportsTo(&AdController::OnBannerLoaded, &AdController::OnBannerFailed));
    isBannerAdLoading_ = true;
    isBannerAdLoaded_ = false;
    bannerAdView_->Load();
}

void AdController::OnBannerLoaded() {
    bannerAdView_->Show();
    isBannerAdLoading_ = false;
    isBannerAdLoaded_ = true;
}

// Loading interstitials

void AdController::CreateAndLoadInterstitialAd() {
    if (primaryAdProvider_ == AD_PROVIDER_SA) LoadFromNetworkB();
    if (primaryAdProvider_ == AD_PROVIDER_AN) LoadFromNetworkA();
}

void AdController::LoadFromNetworkA() {
    if (!isNetworkAEnabled || !isInterstitialAdActive) return;
    networkAInterstitialAd_ = networkA->CreateInterstitial(
        NETWORK_A_INTERSTITIAL_AD_ID, Object(),
        ReportsTo(&AdController::OnNetworkALoaded, &AdController::OnNetworkAFailed,
                  &AdController::OnNetworkAClosed));
    // The advert that this one replaces may have been loaded; this one is not.
    isNetworkAInterstitialAdLoaded_ = false;
    isNetworkAInterstitialAdLoading_ = true;
    networkAInterstitialAd_->Load();
}

void AdController::OnNetworkALoaded() {
    isNetworkAInterstitialAdLoading_ = false;
    isNetworkAInterstitialAdLoaded_ = true;
}

void AdController::OnNetworkAFailed() {
    isNetworkAInterstitialAdLoading_ = false;
    if (primaryAdProvider_ != AD_PROVIDER_AN) return;
    if (!IsNetworkBInterstitialAdLoaded() && !IsNetworkBInterstitialAdLoading()) LoadFromNetworkB();
}

void AdController::OnNetworkAClosed() {
    networkAInterstitialAd_.reset();
    isNetworkAInterstitialAdLoaded_ = false;
    CreateAndLoadInterstitialAd();
    FireInterstitialAdClosedAction();
}

void AdController::LoadFromNetworkB() {
    if (!isNetworkBEnabled || !isInterstitialAdActive) return;
    networkBInterstitialAd_ = networkB->CreateInterstitial(
        ReportsTo(&AdController::OnNetworkBLoaded, &AdController::OnNetworkBFailed,
                  &AdController::OnNetworkBClosed));
    isNetworkBInterstitialAdLoading_ = true;
    networkBInterstitialAd_->Load();
}

void AdController::OnNetworkBFailed() {
    isNetworkBInterstitialAdLoading_ = false;
    if (primaryAdProvider_ != AD_PROVIDER_SA) return;
    if (!IsNetworkAInterstitialAdLoaded() && !IsNetworkAInterstitialAdLoading()) LoadFromNetworkA();
}

void AdController::OnNetworkBClosed() {
    FireInterstitialAdClosedAction();
    CreateAndLoadInterstitialAd();
}

bool AdController::IsNetworkAInterstitialAdLoaded() const {
    return networkAInterstitialAd_ && isNetworkAInterstitialAdLoaded_;
}

bool AdController::IsNetworkBInterstitialAdLoaded() const {
    return networkBInterstitialAd_ && networkBInterstitialAd_->IsReady();
}

bool AdController::IsInterstitialAdLoaded() const {
    return IsNetworkAInterstitialAdLoaded() || IsNetworkBInterstitialAdLoaded();
}

bool AdController::IsInterstitialAdLoading() const {
    return isNetworkAInterstitialAdLoading_ || isNetworkBInterstitialAdLoading_;
}

// Offers

bool AdController::ShowInterstitialAdInOffline(engine::Owner owner, engine::Action onClose) {
    if (!isInterstitialAdActive) return false;
    if (!HasInterstitialObject()) {
        CreateAndLoadInterstitialAd();
        return false;
    }
    const bool isOnMultiple = interstitialAdCounter_ % interstitialAdFrequency_ == 0;
    if (!interstitialAdCoolDownComplete_) {
        if (!isOnMultiple) ++interstitialAdCounter_;
        return false;
    }
    if (interstitialAdCounter_ != 1 && !isOnMultiple) {
        if (IsInterstitialAdLoaded()) ++interstitialAdCounter_;
        return false;
    }
    engine::Advert* advert = ChooseOrLoad();
    if (!advert) return false;
    ++interstitialAdCounter_;
    StartCoolDown();
    SetInterstitialAdClosedAction(std::move(owner), std::move(onClose));
    advert->Show();
    return true;
}

void AdController::ShowInterstitialAdInLobby() {
    if (!isInterstitialAdActive) return;
    if (HasInterstitialObject() && !interstitialAdCoolDownComplete_) return;
    if (engine::Advert* advert = ChooseOrLoad()) {
        StartCoolDown();
        advert->Show();
    }
}

void AdController::SetInterstitialAdClosedAction(engine::Owner owner, engine::Action onClose) {
    ClearInterstitialAdClosedction();
    if (onClose) interstitialAdCloseAction_.Add(std::move(owner), std::move(onClose));
}

bool AdController::HasInterstitialObject() const {
    return networkAInterstitialAd_ || networkBInterstitialAd_;
}

/// The primary network's advert, or else the other's. With neither, sees that one is on its way.
engine::Advert* AdController::ChooseOrLoad() {
    engine::Advert* a = IsNetworkAInterstitialAdLoaded() ? networkAInterstitialAd_.get() : nullptr;
    engine::Advert* b = IsNetworkBInterstitialAdLoaded() ? networkBInterstitialAd_.get() : nullptr;
    if (a && (!b || primaryAdProvider_ == AD_PROVIDER_AN)) return a;
    if (!b && !IsInterstitialAdLoading()) CreateAndLoadInterstitialAd();
    return b;
}

void AdController::StartCoolDown() {
    interstitialAdCoolDownComplete_ = false;
    StopRoutine(coolDown_);
    coolDown_ = StartRoutine(ActivateInterstitialAd());
}

engine::Routine AdController::ActivateInterstitialAd() {
    co_await engine::Wait{interstitialAdCoolDownTime_};
    interstitialAdCoolDownComplete_ = true;
}

void AdController::SetPrimaryAdProvider(std::string_view provider) {
    primaryAdProvider_ = provider;
    GetRuntime().preferences.SetString(KEY_PRIME_AD_PROVIDER, provider);
}

void AdController::SetInterstitialAdFrequency(int frequency) {
    if (frequency < 1) throw std::invalid_argument("the advert frequency must be at least 1");
    interstitialAdFrequency_ = frequency;
}

void AdController::ShowInterstitialAd() {
    if (!isInterstitialAdActive) return;
    if (engine::Advert* advert = ChooseOrLoad()) advert->Show();
}

}  // namespace com::ravik::ad
