/*
 * Finds the objects whose box holds a world point, topmost first. Boxes are tested in their
 * objects' own units, and the order comes from the sprites, as colliders have none of their own.
 */
#include "engine/world/collider.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/world/sprite_renderer.h"

namespace engine {
namespace {

bool IsHit(const BoxCollider2D& collider, Vec2 point, LayerMask mask) {
    const GameObject& object = collider.Object();
    // The mask has 32 bits, and the & 31 keeps the shift within them: layer 33 counts as layer 1.
    if (!collider.enabled || ((mask >> (object.layer & 31)) & 1) == 0) return false;
    const Affine toWorld = object.LocalToWorld();
    const Rect box{collider.size * -0.5F, collider.size * 0.5F};
    // The flat check has to come first, as a flattened transform cannot be inverted.
    return !toWorld.IsFlat() && box.Contains(toWorld.Invert(point));
}

}  // namespace

std::vector<GameObject*> PointTestAll(Runtime& runtime, Vec2 point, LayerMask mask) {
    std::vector<GameObject*> hits;
    for (const auto* collider : runtime.Root().GetComponentsInChildren<BoxCollider2D>()) {
        if (IsHit(*collider, point, mask)) hits.push_back(&collider->Object());
    }
    if (hits.size() < 2) return hits;

    // Each sprite, from back to front, brings the hit that it belongs to to the head of the list.
    for (const SpriteRenderer* sprite : SpritesInDrawingOrder(runtime)) {
        const auto hit = std::find_if(hits.begin(), hits.end(), [&](const GameObject* object) {
            return sprite->Object().IsWithin(*object);
        });
        // Turns A, B, C into C, A, B when C is found. The sprite drawn last moves its hit last, so
        // that hit ends up first.
        if (hit != hits.end()) std::rotate(hits.begin(), hit, hit + 1);
    }
    return hits;
}

GameObject* PointTest(Runtime& runtime, Vec2 point, LayerMask mask) {
    const std::vector<GameObject*> hits = PointTestAll(runtime, point, mask);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
