/*
 * Compares the window's shape with the designed one, and derives from it both the camera size and
 * the stretch of the backdrops. `Start` must record the designed camera size before the first fit.
 */
#include "ui/camera_size_controller.h"

#include <cmath>
#include <utility>

#include "engine/runtime.h"

namespace {

/// Shapes that differ by no more count as the same.
constexpr float kAspectTolerance = 0.01F;

}  // namespace

void CameraSizeController::Start() {
    designedCameraSize = GetRuntime().MainCamera().orthographicSize;
    Fit();
}

void CameraSizeController::Fit() {
    const engine::Vec2 screen = GetRuntime().MainCamera().screenSize;
    const float aspect = screen.x / screen.y;
    const float designedAspect = targetScreenSize.x / targetScreenSize.y;

    engine::Vec2 stretch{1};
    float cameraSize = designedCameraSize;
    if (std::abs(aspect - designedAspect) > kAspectTolerance) {
        // A 1440x1080 window gives 1.778 / 1.333 = 1.333 down, and so a camera size of 1.333 *
        // 1080 / 300 = 4.8.
        stretch = aspect > designedAspect ? engine::Vec2{aspect / designedAspect, 1}
                                          : engine::Vec2{1, designedAspect / aspect};
        cameraSize = stretch.y * targetScreenSize.y / (2 * ppu);
    }
    GetRuntime().SetOrthographicSize(cameraSize);

    // The targets already carry the previous stretch, so only the ratio is applied: going from
    // 1.25 to 1.5 multiplies by 1.2.
    const engine::Vec2 change = stretch / std::exchange(appliedStretch, stretch);
    for (const auto& target : scaleTargets) target->localScale *= engine::Vec3{change, 1};
    for (const auto& target : resizeTargets) target->sizeDelta *= change;
}
