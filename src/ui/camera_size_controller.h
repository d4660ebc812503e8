#pragma once

#include <vector>

#include "engine/scene/game_object.h"

/// Keeps the whole designed picture in view whatever the window's shape, and stretches backdrops
/// over the rest. It does so again whenever the window is resized.
class CameraSizeController : public engine::Component {
public:
    /// Ahead of all that measures the fitted screen.
    CameraSizeController() { startOrder = -100; }

    engine::Vec2 targetScreenSize{1920, 1080};
    /// Units of `targetScreenSize` to a world unit.
    float ppu = 150;
    std::vector<engine::Handle<engine::GameObject>> scaleTargets;
    std::vector<engine::Handle<engine::GameObject>> resizeTargets;

private:
    void Start() override;
    void OnScreenResized() override { Fit(); }

    void Fit();

    float designedCameraSize = 0;
    /// What the targets have been multiplied by so far.
    engine::Vec2 appliedStretch{1};
};
