#include "app/lobby_controller.h"

#include "app/game_session.h"
#include "app/native_android.h"
#include "app/player_profile.h"
#include "engine/runtime.h"

namespace com::ravik::sendavo {

using ::ravik::PlayerProfile;

void LobbyController::Start() {
    soundController_ = GetRuntime().FindObjectOfType<SoundController>();
    soundController_->PlayTheme(SoundController::NAME_THEME);
    InitAd();
    InitLobby();
}

void LobbyController::InitAd() {
    adManager_ = GetRuntime().FindObjectOfType<ad::AdController>();
    if (!adManager_->IsInterstitialAdLoading() && !adManager_->IsInterstitialAdLoaded()) {
        adManager_->CreateAndLoadInterstitialAd();
    }
    adManager_->LoadBanner();
}

void LobbyController::InitLobby() {
    GameSession& session = GameSession::Instance(GetRuntime());
    const bool hasFinishedAGame =
        session.offlineGameCompleted > 0 || session.onlineGameCompleted > 0;
    const bool hasRated = PlayerProfile::Instance(GetRuntime()).IsRatedApp();
    if (hasFinishedAGame && !session.isAskedForRating && !hasRated) {
        session.isAskedForRating = true;
        ShowRateUsView();
    } else {
        adManager_->ShowInterstitialAdInLobby();
    }
}

void LobbyController::Update() {
    if (isCatchBackButton && GetRuntime().input.IsBackKeyDown()) OnClickBackButton();
}

void LobbyController::OnDestroy() {
    if (soundController_) soundController_->Stop(SoundController::NAME_THEME);
}

void LobbyController::OnClickLoadScene(const std::string& name) {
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
    if (isMenuOpen_) {
        HideUIView();
    } else {
        GetRuntime().Quit();
    }
}

void LobbyController::HideUIView() {
    if (isUIClosing_) return;
    if (goSettings->IsActiveSelf()) {
        HideSettingsView();
    } else if (goRateUs->IsActiveSelf()) {
        HideRateUsView();
    }
}

void LobbyController::ShowPopup(engine::GameObject& popup) {
    popup.SetActive(true);
    ShowGlassPanel();
    isMenuOpen_ = true;
}

void LobbyController::HidePopup(engine::GameObject& popup) {
    isUIClosing_ = false;
    OnClickClosePopup(popup);
}

void LobbyController::OnClickClosePopup(engine::GameObject& popup) {
    popup.SetActive(false);
    HideGlassPanel();
    isMenuOpen_ = false;
}

}  // namespace com::ravik::sendavo
