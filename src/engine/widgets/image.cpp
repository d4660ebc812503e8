/*
 * Adds the quads of a tinted rectangle to the draw list by one of three routes: plain, nine-sliced
 * or radial. A partial radial fill comes first and ignores the corner settings. A partial
 * horizontal fill only narrows the clip, so it works for plain and sliced images alike.
 */
#include "engine/widgets/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/draw/draw_list.h"

namespace engine {

void Image::Paint(const WidgetState& state, DrawList& list) {
    if (fillAmount < 1 && fillMethod == Fill::Radial) return PaintRadial(state, list);

    const Rect rect = Object().LocalRect();
    WidgetState filled = state;
    if (fillAmount < 1) {
        // Clipping keeps the sprite from being squeezed: a rectangle from x = 0 to 200 filled to
        // 0.25 is cut at 50.
        filled.ClipTo(
            {rect.min, {rect.min.x + rect.Size().x * std::max(0.0F, fillAmount), rect.max.y}});
    }
    if (sprite && corner > 0) return PaintSliced(filled, list);
    filled.AddQuad(list, sprite, rect, kWholeSprite, color);
}

void Image::PaintSliced(const WidgetState& state, DrawList& list) const {
    const Rect rect = Object().LocalRect();
    // Opposite corners must not overlap: a corner of 40 on a 100 x 50 rectangle becomes 25.
    const float edge = std::min({corner, rect.Size().x / 2, rect.Size().y / 2});
    const std::array x{rect.min.x, rect.min.x + edge, rect.max.x - edge, rect.max.x};
    const std::array y{rect.max.y, rect.max.y - edge, rect.min.y + edge, rect.min.y};
    const std::array cut{0.0F, cornerShare, 1 - cornerShare, 1.0F};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (isHollow && row == 1 && column == 1) continue;
            state.AddQuad(list, sprite, {{x[column], y[row + 1]}, {x[column + 1], y[row]}},
                          {{cut[column], cut[row]}, {cut[column + 1], cut[row + 1]}}, color);
        }
    }
}

// One triangle for each eighth of a turn, from the centre to the rectangle's edge.
void Image::PaintRadial(const WidgetState& state, DrawList& list) const {
    // The rectangle's corners lie at odd eighths, so no wedge has to bend round one.
    constexpr int kWedges = 8;
    const Rect rect = Object().LocalRect();
    const auto edgeAt = [](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 way{std::sin(angle), -std::cos(angle)};
        // Dividing by the longer component pushes the point out to the edge: turn 0 gives (0.5,
        // 0), turn 0.25 gives (1, 0.5).
        return 0.5F + way * (0.5F / std::max(std::abs(way.x), std::abs(way.y)));
    };
    for (int wedge = 0; wedge < kWedges && float(wedge) / kWedges < fillAmount; ++wedge) {
        // At a fill of 0.3 the third wedge runs from 0.25 and stops at 0.3.
        const Vec2 end = edgeAt(std::min(fillAmount, float(wedge + 1) / kWedges));
        DrawQuad quad{.sprite = sprite,
                      .uv = {Vec2{0.5F}, edgeAt(float(wedge) / kWedges), end, end},
                      .color = state.Shade(color),
                      .clip = state.clip};
        std::transform(quad.uv.begin(), quad.uv.end(), quad.corners.begin(), [&](Vec2 uv) {
            return state.toScreen(rect.min + rect.Size() * Vec2{uv.x, 1 - uv.y});
        });
        list.items.emplace_back(quad);
    }
}

}  // namespace engine
