#pragma once

#include "scenes/kit/layout.h"

namespace scenes {

/// What every scene is played on. Both canvases cover the window, whatever its shape.
struct Stage {
    /// Beneath the world; it holds the felt.
    GameObject& backdrop;
    /// Above the world.
    GameObject& canvas;
};

/// Adds the camera's fit to the window, the felt and the canvas.
Stage AddStage(GameObject& root);

/// The faint oval that marks the playing area. It belongs on the backdrop.
GameObject& AddTableOutline(GameObject& parent, const Placement& placement);

}  // namespace scenes
