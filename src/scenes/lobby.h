#pragma once

#include "scenes/kit/layout.h"

struct AppConfig;

namespace scenes {

/// The scene that the app opens with.
void BuildLobby(GameObject& root, const AppConfig& config);

}  // namespace scenes
