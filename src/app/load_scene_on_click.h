#pragma once

#include "engine/runtime.h"

/// What a button that leaves its scene calls.
class LoadSceneOnClick : public engine::Component {
public:
    void LoadLobby() { GetRuntime().LoadScene("lobby"); }
    void LoadLobbyAsync() { GetRuntime().LoadSceneAsync("lobby"); }

    void LoadOfflineGame() { GetRuntime().LoadScene("offline"); }
    void LoadOnlineGame() { GetRuntime().LoadScene("online"); }
};
