#pragma once

#include "engine/base/affine.h"

namespace engine {

/// Looks straight at the world's origin. Screen positions are window pixels from the top left.
struct Camera {
    static constexpr float kDefaultOrthographicSize = 3.6F;

    Affine WorldToScreen() const {
        const float pixels = screenSize.y / (2 * orthographicSize);
        return {screenSize * 0.5F, 0, {pixels, -pixels}};
    }
    Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreen().Invert(point); }

    Vec2 screenSize{1280, 720};
    /// Half the height that it sees, in world units.
    float orthographicSize = kDefaultOrthographicSize;
};

}  // namespace engine
