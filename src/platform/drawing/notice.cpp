/*
 * Shows a short message over the scene as a pill with a line of text on it. Show starts a
 * countdown, Step runs it down, and Draw derives the opacity from the time left and adds nothing
 * once that is zero. Draw also chooses the place and remembers it in canvas units, so that the
 * message does not wander between frames. The pill is added before the text, which therefore lies
 * on top.
 */
#include "platform/drawing/notice.h"

#include <algorithm>
#include <functional>

namespace platform {
namespace {

using engine::Vec2;

// The whole time on screen, both fades included.
constexpr float kSeconds = 2.5F;
constexpr float kFadeSeconds = 0.15F;
constexpr float kRadius = 36;
constexpr float kTextSize = 32;
// Measured to the middle of the pill, so with a radius of 36 there are 12 units left below it.
constexpr float kAboveBottom = 48;
/// In canvas units: the least room between it and a control, and the step of the search for a
/// place.
constexpr float kClearance = 24;
constexpr float kStep = 12;
constexpr auto kWeight = engine::FontWeight::SemiBold;
constexpr auto kInk = engine::Color::FromHex(0x1b2230);

// Goes round from the top left by way of the top right, for positions and texture points alike, so
// that the two match corner by corner.
std::array<Vec2, 4> Corners(float left, float top, float right, float bottom) {
    return {Vec2{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// Rectangles that merely share an edge do not overlap.
bool Overlap(const engine::Rect& one, const engine::Rect& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y &&
           other.min.y < one.max.y;
}

/// The places nearest the bottom first, and on each row those nearest the middle.
std::optional<Vec2> FindPlace(Vec2 halfSize, Vec2 screen, const std::function<bool(Vec2)>& fits) {
    const float highest = screen.y - halfSize.y - kClearance;
    // How far the middle may move aside. On a screen 800 wide, a pill of half width 200 may move
    // 176. If the pill is too wide this is negative, the loop over it never runs, and no place is
    // found.
    const float widest = screen.x / 2 - halfSize.x - kClearance;
    for (float up = kAboveBottom; up <= highest; up += kStep) {
        for (float aside = 0; aside <= widest; aside += kStep) {
            for (const float side : {-1.F, 1.F}) {
                if (fits({side * aside, up})) return Vec2{side * aside, up};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

void AddPill(engine::DrawList& list, Vec2 centre, float reach, float radius, engine::Color color,
             const engine::Rect& clip) {
    // With a reach of 100 and a radius of 36, the pieces meet at -136, -100, 100 and 136 from the
    // centre.
    const float xs[] = {-reach - radius, -reach, reach, reach + radius};
    // The middle piece starts and ends at 0.5, so it stretches the disc's middle column, while the
    // ends take a half each.
    const float us[] = {0, 0.5F, 0.5F, 1};
    for (int piece = 0; piece < 3; ++piece) {
        list.items.emplace_back(
            engine::DrawQuad{.sprite = engine::Sprite{"sprites/system/notice"},
                             .corners = Corners(centre.x + xs[piece], centre.y - radius,
                                                centre.x + xs[piece + 1], centre.y + radius),
                             .uv = Corners(us[piece], 0, us[piece + 1], 1),
                             .color = color,
                             .clip = clip});
    }
}

void Notice::Show(std::string text) {
    text_ = std::move(text);
    secondsLeft_ = kSeconds;
    // The new text may have another width, so its place is sought afresh.
    offset_.reset();
}

void Notice::Step(float seconds) { secondsLeft_ = std::max(secondsLeft_ - seconds, 0.F); }

void Notice::Draw(engine::Fonts& fonts, engine::DrawList& list,
                  const std::vector<engine::Rect>& controls) {
    if (!IsShowing()) return;
    // The least of the time left, the time gone and the fade's length. It is 0 at the start, a
    // half after 0.075 seconds, 1 from 0.15 seconds on, and falls again over the last 0.15.
    const float alpha =
        std::min({secondsLeft_, kSeconds - secondsLeft_, kFadeSeconds}) / kFadeSeconds;
    const float unit = list.pixelsPerUnit;
    const float radius = kRadius * unit;
    const float reach = fonts.Width(text_, kWeight) * kTextSize * unit / 2;
    const Vec2 halfSize{reach + radius, radius};
    const auto centreAt = [&](Vec2 offset) {
        return Vec2{list.screenSize.x / 2 + offset.x * unit, list.screenSize.y - offset.y * unit};
    };
    const auto fits = [&](Vec2 offset) {
        // The clearance is added on all sides of the pill, in window pixels as the controls are.
        const Vec2 margin = halfSize + kClearance * unit;
        const engine::Rect area{centreAt(offset) - margin, centreAt(offset) + margin};
        return std::none_of(controls.begin(), controls.end(),
                            [&](const engine::Rect& control) { return Overlap(area, control); });
    };
    // The old place is tested on each frame, as controls may move. If no place is free the message
    // goes to the bottom middle, over whatever is there, and the search is repeated on the next
    // frame.
    if (!offset_ || !fits(*offset_)) {
        offset_ = FindPlace(halfSize / unit, list.screenSize / unit, fits)
                      .value_or(Vec2{0, kAboveBottom});
    }
    const Vec2 centre = centreAt(*offset_);
    const engine::Rect screen{{0, 0}, list.screenSize};

    AddPill(list, centre, reach, radius, engine::kWhite.WithAlpha(alpha), screen);
    list.items.emplace_back(engine::DrawText{.text = text_,
                                             .weight = kWeight,
                                             .size = kTextSize * unit,
                                             .anchor = centre,
                                             .align = 0.5F,
                                             .color = kInk.WithAlpha(alpha),
                                             .clip = screen});
}

}  // namespace platform
