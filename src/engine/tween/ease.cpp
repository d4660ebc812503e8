/*
 * Maps a share of elapsed time to progress.
 */
#include "engine/tween/ease.h"

namespace engine {

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7F;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        // At t = 0.5 this gives 1 - 0.25 * (0.5 - 0.85) = 1.0875, past the end.
        case Ease::OutBack: return 1 - left * left * (left - kOvershoot * t);
    }
    return t;
}

}  // namespace engine
