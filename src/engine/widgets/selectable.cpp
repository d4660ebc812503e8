/*
 * Turns a control's state into its look; disabled wins over pressed, and pressed over hovered.
 */
#include "engine/widgets/selectable.h"

namespace engine {
namespace {

constexpr float kDisabledAlpha = 0.4F;
constexpr float kHoverHighlight = 0.1F;
constexpr float kPressHighlight = -0.14F;
constexpr float kPressScale = 0.96F;

}  // namespace

void Selectable::AffectLook(WidgetState& state) const {
    if (!showsState) return;
    if (!interactable) {
        state.alpha *= kDisabledAlpha;
    } else if (isPressed_) {
        state.highlight = kPressHighlight;
        if (KeepsDrag()) return;
        const Vec2 center = Object().LocalRect().Center();
        // The offset keeps the centre in place while the rest shrinks: a centre at 100 goes to 4 +
        // 96 = 100.
        state.toScreen = state.toScreen * Affine{center * (1 - kPressScale), 0, Vec2{kPressScale}};
    } else if (isHovered_) {
        state.highlight = kHoverHighlight;
    }
}

}  // namespace engine
