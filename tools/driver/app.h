#pragma once

#include <string_view>

#include "app/ad_controller.h"
#include "app/app_config.h"
#include "app/player_profile.h"
#include "driver/game.h"
#include "fakes/rig.h"

/// Drives the whole app through its real scenes, as a user would, for tests and tools.
namespace driver {

/// A fresh install, standing in the lobby. A step that cannot be taken throws.
class App : public fakes::Rig {
public:
    App() : App(Options{}) {}
    explicit App(const Options& options, AppConfig appConfig = {});

    /// Quits, and starts again in the lobby with the same files and the present `config`.
    void Restart() override;
    /// The same, with full-screen adverts switched on.
    void RestartWithInterstitials();

    ravik::PlayerProfile& Profile() const { return ravik::PlayerProfile::Instance(GetRuntime()); }
    com::ravik::ad::AdController& Adverts() const;
    bool IsInLobby() const { return GetRuntime().SceneName() == "lobby"; }

    /// Waits until the control can be tapped and has come to rest.
    void WaitForControl(std::string_view name, float seconds = 60);
    void TapWhenReady(std::string_view name, float seconds = 60);

    /// From the lobby, past its rate-us pop-up.
    void OpenTable(Game game);
    void StartGame(Game game);
    void ResumeGame(Game game);
    /// Through the table's menu.
    void LeaveTable();

    AppConfig config;

private:
    void Launch();
    void WaitForScene(std::string_view name);
};

}  // namespace driver
