#pragma once

#include "scenes/kit/layout.h"

struct AppConfig;

namespace scenes {

/// What the lobby brings for the whole run: sound, pictures, adverts and, where the configuration
/// asks for them, the remote settings, the connection probe and the console.
void AddServices(GameObject& root, const AppConfig& config);

}  // namespace scenes
