#pragma once

#include "engine/base/math.h"
#include "engine/scene/game_object.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Placement;
using engine::Vec2;

/// Points of a parent's rectangle, for `Placement::At`.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5F, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5F};
inline constexpr Vec2 kCenter{0.5F, 0.5F};
inline constexpr Vec2 kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5F, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// A rectangle whose centre lies `offset` from its parent's.
inline Placement Centered(Vec2 offset, Vec2 size = Vec2{0}) {
    return Placement::At(anchor::kCenter, offset, size);
}

}  // namespace scenes
