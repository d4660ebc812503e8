#pragma once

#include "engine/widgets/selectable.h"
#include "scenes/kit/layout.h"

namespace scenes {

struct SettingsPanel {
    /// Starts inactive.
    GameObject& object;
    /// For the scene to bind.
    engine::Button& close;
};

/// The switches "Effects switch", "Music switch" and "Vibration switch", and "Close settings".
SettingsPanel AddSettingsPanel(GameObject& canvas);

}  // namespace scenes
