#include "platform/drawing/notice.h"

#include <algorithm>

namespace platform {
namespace {

using engine::Vec2;

constexpr float kSeconds = 2.5F;
constexpr float kFadeSeconds = 0.15F;
constexpr float kRadius = 36;
constexpr float kTextSize = 32;
constexpr float kAboveBottom = 48;
constexpr auto kWeight = engine::FontWeight::SemiBold;
constexpr auto kInk = engine::Color::FromHex(0x1b2230);

std::array<Vec2, 4> Corners(float left, float top, float right, float bottom) {
    return {Vec2{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

}  // namespace

void Notice::Show(std::string text) {
    text_ = std::move(text);
    secondsLeft_ = kSeconds;
}

void Notice::Step(float seconds) { secondsLeft_ = std::max(secondsLeft_ - seconds, 0.F); }

void Notice::Draw(engine::Fonts& fonts, engine::DrawList& list) const {
    if (!IsShowing()) return;
    const float alpha =
        std::min({secondsLeft_, kSeconds - secondsLeft_, kFadeSeconds}) / kFadeSeconds;
    const float unit = list.pixelsPerUnit;
    const Vec2 centre{list.screenSize.x / 2, list.screenSize.y - kAboveBottom * unit};
    const float radius = kRadius * unit;
    const float reach = fonts.Width(text_, kWeight) * kTextSize * unit / 2;
    const engine::Rect screen{{0, 0}, list.screenSize};

    // The two halves of a disc, and its middle stretched between them.
    const float xs[] = {-reach - radius, -reach, reach, reach + radius};
    const float us[] = {0, 0.5F, 0.5F, 1};
    for (int piece = 0; piece < 3; ++piece) {
        list.items.emplace_back(
            engine::DrawQuad{.sprite = engine::Sprite{"sprites/system/notice"},
                             .corners = Corners(centre.x + xs[piece], centre.y - radius,
                                                centre.x + xs[piece + 1], centre.y + radius),
                             .uv = Corners(us[piece], 0, us[piece + 1], 1),
                             .color = engine::kWhite.WithAlpha(alpha),
                             .clip = screen});
    }
    list.items.emplace_back(engine::DrawText{.text = text_,
                                             .weight = kWeight,
                                             .size = kTextSize * unit,
                                             .anchor = centre,
                                             .align = 0.5F,
                                             .color = kInk.WithAlpha(alpha),
                                             .clip = screen});
}

}  // namespace platform
