/*
 * Declares the component behind the lobby scene: public handlers for its buttons, the objects the
 * scene supplies, and the private state that links them. Both pop-ups go through the same
 * ShowPopup and HidePopup pair, so they share one glass panel and one open flag.
 */
#pragma once

#include <string>

#include "app/ad_controller.h"
#include "app/sound_controller.h"
#include "engine/widgets/image.h"
#include "engine/widgets/selectable.h"

namespace com::ravik::sendavo {

/// Runs the lobby: its theme and advert, its two pop-ups, and the way to each game. The scene binds
/// the buttons to the `OnClick` methods.
class LobbyController : public engine::Component {
public:
    void OnClickSendavo() { OnClickLoadScene("Sendavo"); }
    void OnClickVornel() { OnClickLoadScene("Vornel"); }
    void OnClickOstrane() { OnClickLoadScene("Ostrane"); }
    // The name is passed on as the scene to load, after the three game buttons have lost their
    // click handlers.
    void OnClickLoadScene(const std::string& name);
    void OnClickShare();
    void OnClickRate();
    void OnClickRateUs() { ShowRateUsView(); }
    void OnClickBackButton();
    void OnClickClosePopup(engine::GameObject& popup);

    void ShowSettingsView() { ShowPopup(*goSettings); }
    void ShowRateUsView() { ShowPopup(*goRateUs); }
    void HideSettingsView() { HidePopup(*goSettings); }
    void HideRateUsView() { HidePopup(*goRateUs); }
    void HideUIView();
    // The time is ignored here and in HideGlassPanel: the panel switches at once.
    void ShowGlassPanel(float /*time*/ = 0) { glassPanel->Object().SetActive(true); }
    void HideGlassPanel(float /*time*/ = 0) { glassPanel->Object().SetActive(false); }

    void InitButtonEvents() {}
    void UpdatePlayerProfile() {}

    // Both pop-up objects must be set before the back key can close a pop-up, as HideUIView
    // dereferences them untested.
    engine::Handle<engine::GameObject> goSettings;
    engine::Handle<engine::GameObject> goRateUs;
    engine::Handle<engine::Button> btnSendavo;
    engine::Handle<engine::Button> btnOstrane;
    engine::Handle<engine::Button> btnVornel;
    engine::Handle<engine::Image> glassPanel;
    // While false, Update ignores the back key; OnClickBackButton still works when called
    // directly.
    bool isCatchBackButton = true;
    std::string shareMessage;
    std::string storeUrl;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void InitAd();
    void InitLobby();
    void ShowPopup(engine::GameObject& popup);
    void HidePopup(engine::GameObject& popup);

    engine::Handle<SoundController> soundController;
    engine::Handle<ad::AdController> adManager;
    // Set by ShowPopup and cleared by OnClickClosePopup; while false, the back button quits the
    // app.
    bool isMenuOpen = false;
    bool isUIClosing = false;
};

}  // namespace com::ravik::sendavo
