/*
 * Links scene names to the functions that build them, then asks for the first scene.
 */
#include "scenes/scenes.h"

#include "app/app_config.h"
#include "engine/runtime.h"
#include "scenes/lobby.h"
#include "scenes/tables.h"

namespace scenes {

void Install(engine::Runtime& runtime, const AppConfig& config) {
    // Captures the configuration by value, since the builder can run long after the caller's
    // reference has ended. The name must match the one passed to LoadScene below.
    runtime.RegisterScene("lobby", [config](GameObject& root) { BuildLobby(root, config); });
    runtime.RegisterScene("Sendavo", BuildSendavo);
    runtime.RegisterScene("Vornel", BuildVornel);
    runtime.RegisterScene("Ostrane", BuildOstrane);
    runtime.LoadScene("lobby");
}

}  // namespace scenes
