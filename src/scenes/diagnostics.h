#pragma once

#include "app/app_config.h"
#include "scenes/kit/layout.h"

namespace scenes {

/// The console, the remote settings and the probe, each only if the configuration asks for it.
/// The console is named "Console", and has the field "Command" and the button "Run command".
void AddDiagnostics(GameObject& root, const AppConfig& config);

}  // namespace scenes
