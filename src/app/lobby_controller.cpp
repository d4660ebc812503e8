/*
 * Opens the lobby with its theme and adverts, then runs its pop-ups, its links and the ways out of
 * it. Start looks up the sound and advert controllers that the other methods use. Showing and
 * closing a pop-up keep the glass panel and isMenuOpen in step, and the back button reads that
 * flag to choose between closing and quitting.
 */
#include "app/lobby_controller.h"

#include "app/game_session.h"
#include "app/native_android.h"
#include "app/player_profile.h"
#include "engine/runtime.h"

namespace com::ravik::sendavo {

using ::ravik::PlayerProfile;

void LobbyController::Start() {
    soundController = GetRuntime().FindObjectOfType<SoundController>();
    soundController->PlayTheme(SoundController::NAME_THEME);
    // Must come before InitLobby, which may show an interstitial through the adManager found here.
    InitAd();
    InitLobby();
}

void LobbyController::InitAd() {
    adManager = GetRuntime().FindObjectOfType<ad::AdController>();
    // An advert that is already loading or loaded is used as it is, so entering the lobby again
    // requests no second one.
    if (!adManager->IsInterstitialAdLoading() && !adManager->IsInterstitialAdLoaded()) {
        adManager->CreateAndLoadInterstitialAd();
    }
    adManager->LoadBanner();
}

void LobbyController::InitLobby() {
    GameSession& session = GameSession::Instance(GetRuntime());
    const bool hasFinishedAGame =
        session.offlineGameCompleted > 0 || session.onlineGameCompleted > 0;
    const bool hasRated = PlayerProfile::Instance(GetRuntime()).IsRatedApp();
    // With one offline game finished, not yet asked and not rated, the request opens; on the next
    // visit isAskedForRating is true and the interstitial is shown instead.
    if (hasFinishedAGame && !session.isAskedForRating && !hasRated) {
        session.isAskedForRating = true;
        ShowRateUsView();
    } else {
        adManager->ShowInterstitialAdInLobby();
    }
}

void LobbyController::Update() {
    if (isCatchBackButton && GetRuntime().input.IsBackKeyDown()) OnClickBackButton();
}

void LobbyController::OnDestroy() {
    // The handle is empty until Start has filled it.
    if (soundController) soundController->Stop(SoundController::NAME_THEME);
}

void LobbyController::OnClickLoadScene(const std::string& name) {
    // The load is asynchronous, so the lobby can still be clicked; without its handlers, no game
    // button starts a second load.
    for (const auto& button : {btnSendavo, btnOstrane, btnVornel}) button->onClick.RemoveAll();
    GetRuntime().LoadSceneAsync(name);
}

void LobbyController::OnClickShare() {
    util::NativeAndroidShare::Share(GetRuntime().ports.device, "", shareMessage);
}

void LobbyController::OnClickRate() {
    PlayerProfile::Instance(GetRuntime()).SetIsRatedApp(true);
    GetRuntime().ports.device.OpenUrl(storeUrl);
}

void LobbyController::OnClickBackButton() {
    if (isMenuOpen) {
        HideUIView();
    } else {
        GetRuntime().Quit();
    }
}

void LobbyController::HideUIView() {
    if (isUIClosing) return;
    // One call closes one pop-up, and settings go first if both are active.
    if (goSettings->IsActiveSelf()) {
        HideSettingsView();
    } else if (goRateUs->IsActiveSelf()) {
        HideRateUsView();
    }
}

void LobbyController::ShowPopup(engine::GameObject& popup) {
    popup.SetActive(true);
    ShowGlassPanel();
    isMenuOpen = true;
}

void LobbyController::HidePopup(engine::GameObject& popup) {
    isUIClosing = false;
    OnClickClosePopup(popup);
}

void LobbyController::OnClickClosePopup(engine::GameObject& popup) {
    popup.SetActive(false);
    HideGlassPanel();
    isMenuOpen = false;
}

}  // namespace com::ravik::sendavo
