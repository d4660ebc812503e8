#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Bit n stands for the objects of layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// A rectangle in the world, centred on its object, that point tests can hit.
class BoxCollider2D : public Component {
public:
    Vec2 size{1};
    bool enabled = true;
};

/// The active objects whose enabled collider holds the world point, the one drawn on top first.
std::vector<GameObject*> PointTestAll(Runtime& runtime, Vec2 point, LayerMask mask = kAllLayers);
/// The first of those, or null.
GameObject* PointTest(Runtime& runtime, Vec2 point, LayerMask mask = kAllLayers);

}  // namespace engine
