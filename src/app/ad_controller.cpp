/*
 * Chooses between two interstitial networks and paces how often their adverts appear. Start reads
 * the stored primary provider and Init applies the switches, so the switches, handles and ids must
 * be set before Start runs. Each load hands the network reports built by ReportsTo, which queue
 * the matching On handler for the main thread. Those handlers keep the loading flags, fall back to
 * the other network when the primary fails, and reload after a close. The offers read that state
 * through ChooseOrLoad, then start the cool-down.
 */
#include "app/ad_controller.h"

#include <stdexcept>

#include "app/kept_instance.h"

namespace com::ravik::ad {

AdController::AdController() { startOrder = kManagerStartOrder; }

void AdController::Start() {
    // When KeepIfFirst returns false the object destroys itself here, without reading the
    // preference or initializing a network.
    if (!KeepIfFirst(*this)) return Object().Destroy();
    primaryAdProvider =
        GetRuntime().preferences.GetString(KEY_PRIME_AD_PROVIDER, DEFAULT_PRIMARY_AD_PROVIDER);
    Init();
}

void AdController::Init() {
    // Clearing the two flags is enough to turn adverts off, because the load and show methods
    // return early without them.
    if (!isAdActive) {
        isBannerAdActive = false;
        isInterstitialAdActive = false;
    } else if (isNetworkAEnabled) {
        networkA->Initialize(testDevice);
    }
}

engine::AdvertReports AdController::ReportsTo(Handler loaded, Handler failed, Handler closed) {
    const auto onMainThread = [this](Handler handler) {
        // The queue and owner are captured now, so the network's thread has no need to ask the
        // runtime for them. The report's arguments are dropped, which lets one lambda serve
        // reports of different shapes. A null handler, like the banner's closed one, queues
        // nothing.
        return [this, handler, queue = &GetRuntime().mainThread,
                owner = engine::Owner(*this)](const auto&... /*details*/) {
            if (handler) queue->Enqueue(owner, [this, handler] { (this->*handler)(); });
        };
    };
    return {onMainThread(loaded), onMainThread(failed), onMainThread(closed)};
}

// The banner

void AdController::LoadBanner() {
    // An existing view blocks a second load, so repeated calls keep the first banner.
    if (!isBannerAdActive || bannerAdView) return;
    bannerAdView = networkA->CreateBanner(
        NETWORK_A_BANNER_AD_ID, kBannerHeight, Object(),
        ReportsTo(&AdController::OnBannerLoaded, &AdController::OnBannerFailed));
    isBannerAdLoading = true;
    isBannerAdLoaded = false;
    bannerAdView->Load();
}

void AdController::OnBannerLoaded() {
    bannerAdView->Show();
    isBannerAdLoading = false;
    isBannerAdLoaded = true;
}

// Loading interstitials

void AdController::CreateAndLoadInterstitialAd() {
    if (primaryAdProvider == AD_PROVIDER_SA) LoadFromNetworkB();
    if (primaryAdProvider == AD_PROVIDER_AN) LoadFromNetworkA();
}

void AdController::LoadFromNetworkA() {
    if (!isNetworkAEnabled || !isInterstitialAdActive) return;
    networkAInterstitialAd = networkA->CreateInterstitial(
        NETWORK_A_INTERSTITIAL_AD_ID, Object(),
        ReportsTo(&AdController::OnNetworkALoaded, &AdController::OnNetworkAFailed,
                  &AdController::OnNetworkAClosed));
    // The advert that this one replaces may have been loaded; this one is not.
    isNetworkAInterstitialAdLoaded = false;
    isNetworkAInterstitialAdLoading = true;
    networkAInterstitialAd->Load();
}

void AdController::OnNetworkALoaded() {
    isNetworkAInterstitialAdLoading = false;
    isNetworkAInterstitialAdLoaded = true;
}

void AdController::OnNetworkAFailed() {
    isNetworkAInterstitialAdLoading = false;
    // Only the primary's failure tries the other network. With "sa" as primary, a failure of B
    // loads A, and a failure of A then stops here, so the two cannot retry each other endlessly.
    if (primaryAdProvider != AD_PROVIDER_AN) return;
    if (!IsNetworkBInterstitialAdLoaded() && !IsNetworkBInterstitialAdLoading()) LoadFromNetworkB();
}

void AdController::OnNetworkAClosed() {
    // Dropping the closed advert first keeps HasInterstitialObject from counting it while the next
    // load is chosen.
    networkAInterstitialAd.reset();
    isNetworkAInterstitialAdLoaded = false;
    CreateAndLoadInterstitialAd();
    FireInterstitialAdClosedAction();
}

void AdController::LoadFromNetworkB() {
    if (!isNetworkBEnabled || !isInterstitialAdActive) return;
    networkBInterstitialAd = networkB->CreateInterstitial(
        ReportsTo(&AdController::OnNetworkBLoaded, &AdController::OnNetworkBFailed,
                  &AdController::OnNetworkBClosed));
    isNetworkBInterstitialAdLoading = true;
    networkBInterstitialAd->Load();
}

void AdController::OnNetworkBFailed() {
    isNetworkBInterstitialAdLoading = false;
    if (primaryAdProvider != AD_PROVIDER_SA) return;
    if (!IsNetworkAInterstitialAdLoaded() && !IsNetworkAInterstitialAdLoading()) LoadFromNetworkA();
}

void AdController::OnNetworkBClosed() {
    FireInterstitialAdClosedAction();
    CreateAndLoadInterstitialAd();
}

bool AdController::IsNetworkAInterstitialAdLoaded() const {
    return networkAInterstitialAd && isNetworkAInterstitialAdLoaded;
}

bool AdController::IsNetworkBInterstitialAdLoaded() const {
    // Readiness is asked of the advert itself, so network B needs no loaded flag to reset on a new
    // load.
    return networkBInterstitialAd && networkBInterstitialAd->IsReady();
}

bool AdController::IsInterstitialAdLoaded() const {
    return IsNetworkAInterstitialAdLoaded() || IsNetworkBInterstitialAdLoaded();
}

bool AdController::IsInterstitialAdLoading() const {
    return isNetworkAInterstitialAdLoading || isNetworkBInterstitialAdLoading;
}

// Offers

bool AdController::ShowInterstitialAdInOffline(engine::Owner owner, engine::Action onClose) {
    if (!isInterstitialAdActive) return false;
    // With no advert object the offer only starts a load, and the counter does not move.
    if (!HasInterstitialObject()) {
        CreateAndLoadInterstitialAd();
        return false;
    }
    // With a frequency of 3 the counter allows adverts at 1, 3, 6, 9 and so on. Showing at 1 moves
    // it to 2, a later offer moves it to 3, and the next one may show again.
    const bool isOnMultiple = interstitialAdCounter % interstitialAdFrequency == 0;
    if (!interstitialAdCoolDownComplete) {
        // The counter stops at a multiple during the cool-down, so an advert that falls due waits
        // for the cool-down instead of being skipped.
        if (!isOnMultiple) ++interstitialAdCounter;
        return false;
    }
    if (interstitialAdCounter != 1 && !isOnMultiple) {
        if (IsInterstitialAdLoaded()) ++interstitialAdCounter;
        return false;
    }
    // A null result leaves the counter, cool-down and closing action as they were, so the next
    // offer tries the same turn again.
    engine::Advert* advert = ChooseOrLoad();
    if (!advert) return false;
    ++interstitialAdCounter;
    StartCoolDown();
    SetInterstitialAdClosedAction(std::move(owner), std::move(onClose));
    advert->Show();
    return true;
}

void AdController::ShowInterstitialAdInLobby() {
    if (!isInterstitialAdActive) return;
    // The cool-down holds back a showing, not a load: with no advert object the call goes on to
    // ChooseOrLoad, which starts one and returns null.
    if (HasInterstitialObject() && !interstitialAdCoolDownComplete) return;
    if (engine::Advert* advert = ChooseOrLoad()) {
        StartCoolDown();
        advert->Show();
    }
}

void AdController::SetInterstitialAdClosedAction(engine::Owner owner, engine::Action onClose) {
    ClearInterstitialAdClosedction();
    if (onClose) interstitialAdCloseAction.Add(std::move(owner), std::move(onClose));
}

bool AdController::HasInterstitialObject() const {
    return networkAInterstitialAd || networkBInterstitialAd;
}

/// The primary network's advert, or else the other's. With neither, sees that one is on its way.
engine::Advert* AdController::ChooseOrLoad() {
    engine::Advert* a = IsNetworkAInterstitialAdLoaded() ? networkAInterstitialAd.get() : nullptr;
    engine::Advert* b = IsNetworkBInterstitialAdLoaded() ? networkBInterstitialAd.get() : nullptr;
    // With both ready, "an" picks a and any other primary picks b; with one ready, that one is
    // returned whatever the primary.
    if (a && (!b || primaryAdProvider == AD_PROVIDER_AN)) return a;
    if (!b && !IsInterstitialAdLoading()) CreateAndLoadInterstitialAd();
    return b;
}

void AdController::StartCoolDown() {
    interstitialAdCoolDownComplete = false;
    // Stopping the previous routine leaves one timer at most that can end the cool-down.
    StopRoutine(coolDown);
    coolDown = StartRoutine(ActivateInterstitialAd());
}

engine::Routine AdController::ActivateInterstitialAd() {
    co_await engine::Wait{interstitialAdCoolDownTime};
    interstitialAdCoolDownComplete = true;
}

void AdController::SetPrimaryAdProvider(std::string_view provider) {
    // The choice applies from the next load or showing and is saved under the key that Start
    // reads. Nothing is loaded or discarded here.
    primaryAdProvider = provider;
    GetRuntime().preferences.SetString(KEY_PRIME_AD_PROVIDER, provider);
}

void AdController::SetInterstitialAdFrequency(int frequency) {
    // The frequency is a divisor in ShowInterstitialAdInOffline, so zero must not get through. At
    // 1 every count is a multiple, and only the cool-down spaces the adverts.
    if (frequency < 1) throw std::invalid_argument("the advert frequency must be at least 1");
    interstitialAdFrequency = frequency;
}

void AdController::ShowInterstitialAd() {
    if (!isInterstitialAdActive) return;
    if (engine::Advert* advert = ChooseOrLoad()) advert->Show();
}

}  // namespace com::ravik::ad
