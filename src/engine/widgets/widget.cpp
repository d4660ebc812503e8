/*
 * Carries what objects inherit down the canvas, and turns rectangles in an object's units into
 * quads in window pixels. Affect narrows or dims a WidgetState, and painting then goes through
 * that state, which applies its transform, colour and clip. The layout here works in canvas units
 * and does not touch the state.
 */
#include "engine/widgets/widget.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/draw_list.h"
#include "engine/runtime.h"

namespace engine {

Color WidgetState::Shade(Color color) const {
    const float towards = highlight > 0 ? 1 : 0;
    // A highlight of 0.1 lifts 0.5 to 0.55, and one of -0.14 lowers it to 0.43.
    const auto shade = [&](float value) { return value + (towards - value) * std::abs(highlight); };
    return {shade(color.r), shade(color.g), shade(color.b), color.a * alpha};
}

void WidgetState::AddQuad(DrawList& list, Sprite sprite, Rect rect, Rect uv, Color color) const {
    if (std::optional<DrawQuad> quad = QuadOf(sprite, rect, uv, color)) {
        list.items.emplace_back(*quad);
    }
}

std::optional<DrawQuad> WidgetState::QuadOf(Sprite sprite, Rect rect, Rect uv, Color color) const {
    if (color.a * alpha <= 0 || rect.min.x >= rect.max.x || rect.min.y >= rect.max.y) return {};
    // Corners and uv must run in the same order, from the top left clockwise. The object's y
    // points up while uv.min.y belongs to the top edge.
    return DrawQuad{
        .sprite = sprite,
        .corners = {toScreen({rect.min.x, rect.max.y}), toScreen(rect.max),
                    toScreen({rect.max.x, rect.min.y}), toScreen(rect.min)},
        .uv = {uv.min, Vec2{uv.max.x, uv.min.y}, uv.max, Vec2{uv.min.x, uv.max.y}},
        .color = Shade(color),
        .clip = clip,
    };
}

void WidgetState::ClipTo(Rect rect) {
    const Vec2 a = toScreen(rect.min);
    const Vec2 b = toScreen(rect.max);
    for (int axis = 0; axis < 2; ++axis) {
        // The transform may flip an axis, so the two corners are put in order before they narrow
        // the clip.
        clip.min[axis] = std::max(clip.min[axis], std::min(a[axis], b[axis]));
        clip.max[axis] = std::min(clip.max[axis], std::max(a[axis], b[axis]));
        // Without an overlap the clip becomes empty instead of inside out: 300 to 200 turns into
        // 300 to 300.
        clip.max[axis] = std::max(clip.max[axis], clip.min[axis]);
    }
}

Vec2 Widget::ScreenToLocal(Vec2 position) const {
    return Object().LocalToWorld().Invert(GetRuntime().MainCamera().ScreenToWorld(position));
}

void CanvasGroup::Affect(WidgetState& state) const {
    state.alpha *= std::clamp(alpha, 0.0F, 1.0F);
    // A group can only take away: what one above has switched off stays off here.
    state.blocksPointer &= blocksPointer;
    state.takesPresses &= interactable;
}

void VerticalLayout::Layout() {
    float top = 0;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        GameObject& row = Object().Child(i);
        if (!row.IsActiveSelf() || row.IsMarkedForDestruction()) continue;
        row.anchorMin.y = row.anchorMax.y = 1;
        // Puts the row's top edge at `top`, whatever its pivot. With pivots at 0.5, heights of 40
        // and a spacing of 10, the first two rows lie at -20 and -70.
        row.anchoredPosition.y = -top - row.sizeDelta.y * (1 - row.pivot.y);
        top += row.sizeDelta.y + spacing;
    }
    // Takes off the spacing that the loop added after the last row; without rows that alone would
    // be negative.
    Object().SetHeight(std::max(0.0F, top - spacing));
}

}  // namespace engine
