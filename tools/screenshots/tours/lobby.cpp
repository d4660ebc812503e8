/*
 * Photographs the lobby, its settings after a tap on the vibration switch, and the rate-us view,
 * for which the count of completed games is set before the scene is loaded again.
 */
#include "app/game_session.h"
#include "screenshots/tour.h"

namespace screenshots {
namespace {

void Walk(Studio& studio) {
    driver::App& app = studio.StartApp();
    studio.Shoot("games");

    app.Tap("Settings");
    app.Tap("Vibration switch");
    studio.Shoot("settings");
    app.Tap("Close settings");

    GameSession::Instance(app.GetRuntime()).offlineGameCompleted = 1;
    app.GetRuntime().LoadScene("lobby");
    studio.Shoot("rate-us");
}

const Tour kTour{"lobby", Walk};

}  // namespace
}  // namespace screenshots
