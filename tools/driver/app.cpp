/*
 * Steers the app by tapping controls and waiting for what follows each tap. Construction and
 * Restart both end in Launch, which installs the scenes with the present config and returns once
 * the lobby is open. StartGame and ResumeGame go through OpenTable first, so they too begin in the
 * lobby.
 */
#include "driver/app.h"

#include <fmt/core.h>

#include <optional>
#include <stdexcept>
#include <utility>

#include "scenes/scenes.h"

namespace driver {

App::App(const Options& options, AppConfig appConfig) : Rig(options), config(std::move(appConfig)) {
    Launch();
}

void App::Restart() {
    Rig::Restart();
    Launch();
}

void App::RestartWithInterstitials() {
    // Set before Restart, since Launch hands `config` to the scenes. The change stays for later
    // restarts.
    config.adverts.enabled = config.adverts.interstitial = true;
    config.adverts.networkB.enabled = true;
    Restart();
}

com::ravik::ad::AdController& App::Adverts() const {
    return *GetRuntime().FindObjectOfType<com::ravik::ad::AdController>();
}

void App::Launch() {
    scenes::Install(GetRuntime(), config);
    WaitForScene("lobby");
}

void App::WaitForScene(std::string_view name) {
    if (WaitUntil([&] { return GetRuntime().SceneName() == name; }, 5)) return;
    throw std::runtime_error(fmt::format("the scene \"{}\" does not open", name));
}

void App::WaitForControl(std::string_view name, float seconds) {
    std::optional<engine::Vec2> lastPoint;
    const auto isAtRest = [&] {
        const std::optional<engine::Vec2> point = TapPoint(name);
        // At rest means the same point in two polls running. The first poll cannot succeed, and a
        // control that is absent twice does not count.
        return std::exchange(lastPoint, point) == point && point;
    };
    if (WaitUntil(isAtRest, seconds)) return;
    throw std::runtime_error(fmt::format("\"{}\" cannot be tapped", name));
}

void App::TapWhenReady(std::string_view name, float seconds) {
    WaitForControl(name, seconds);
    Tap(name);
}

void App::OpenTable(Game game) {
    if (IsShown("Not now")) TapWhenReady("Not now");
    TapWhenReady(TitleOf(game));
    WaitForScene(TitleOf(game));
}

void App::StartGame(Game game) {
    OpenTable(game);
    TapWhenReady("New Game");
}

void App::ResumeGame(Game game) {
    OpenTable(game);
    TapWhenReady("Resume", 5);
}

void App::LeaveTable() {
    // The menu is opened only if its Lobby button is not in view already.
    if (!IsShown("Lobby")) TapWhenReady("Menu", 5);
    TapWhenReady("Lobby", 5);
    WaitForScene("lobby");
}

}  // namespace driver
