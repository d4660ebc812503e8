#pragma once

#include "driver/app.h"

/// Leaves the lobby for an empty scene, which touches none of the app's managers.
inline void LeaveLobby(driver::App& app) {
    app.Load([](engine::GameObject& /*root*/) {});
}

inline void ReturnToLobby(driver::App& app) {
    app.GetRuntime().LoadScene("lobby");
    app.Step();
}

inline void VisitLobbyAgain(driver::App& app) {
    LeaveLobby(app);
    ReturnToLobby(app);
}
