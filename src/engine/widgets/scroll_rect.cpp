/*
 * Slides a larger child behind a clipped window. Both axes are held as shares from 0 to 1: target_
 * is where the view should be, and shown_ is what Layout places the content by. A position set by
 * code may leave shown_ behind, and Update then closes the gap frame by frame. Drag and wheel set
 * both together, so the content follows the pointer without a glide.
 */
#include "engine/widgets/scroll_rect.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>

#include "engine/runtime.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 90;
constexpr float kCloseEnough = 2e-4F;
/// In one `glideTime` the distance left falls to e to the minus this.
constexpr float kGlideDecay = 4;

}  // namespace

void ScrollRect::SetHorizontalPosition(float position) { MoveTo({position, target_.y}); }

void ScrollRect::SetVerticalPosition(float position) { MoveTo({target_.x, position}); }

void ScrollRect::MoveTo(Vec2 position) {
    target_ = glm::clamp(position, 0.0F, 1.0F);
    if (glideTime <= 0) shown_ = target_;
    if (shown_ != target_) GetRuntime().KeepAwake();
}

void ScrollRect::Update() {
    if (shown_ == target_) return;
    // The first frame after a sleep is a long one, and would skip the glide.
    const float seconds = std::min(DeltaTime(), 1.0F / 30);
    // The share that stays depends on elapsed time, not on the number of frames: after one
    // glideTime about 2% of the way is left.
    shown_ = glm::mix(target_, shown_, std::exp(-kGlideDecay * seconds / glideTime));
    if (glm::distance(shown_, target_) < kCloseEnough) shown_ = target_;
    GetRuntime().KeepAwake();
}

void ScrollRect::Layout() {
    if (!content) return;
    const Rect view = Object().LocalRect();
    const Rect own = content->LocalRect();
    // With an overhang of 200 and shown_.y at 0.75, the content's top lies 50 units above the
    // view's top.
    const Vec2 topLeft = Vec2{view.min.x, view.max.y} + Overhang() * Vec2{-shown_.x, 1 - shown_.y};
    content->SetLocalPosition({topLeft - Vec2{own.min.x, own.max.y}, 0});
}

void ScrollRect::Affect(WidgetState& state) const { state.ClipTo(Object().LocalRect()); }

void ScrollRect::Drag(Vec2 from, Vec2 to) {
    MoveContentBy(ScreenToLocal(to) - ScreenToLocal(from));
}

void ScrollRect::Wheel(Vec2 notches) { MoveContentBy(notches * -kUnitsPerNotch); }

void ScrollRect::MoveContentBy(Vec2 distance) {
    const Vec2 overhang = Overhang();
    Vec2 position = target_;
    for (int axis = 0; axis < 2; ++axis) {
        // Content that moves 50 units right over an overhang of 200 lowers the share by 0.25. An
        // axis on which the content fits is left out, as its overhang of 0 would be the divisor.
        if (overhang[axis] > 0) position[axis] -= distance[axis] / overhang[axis];
    }
    MoveTo(position);
    shown_ = target_;
}

Vec2 ScrollRect::Overhang() const {
    return content ? glm::max(content->Size() - Object().Size(), 0.0F) : Vec2{0};
}

}  // namespace engine
