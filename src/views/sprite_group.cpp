/*
 * Gathers the sprite renderers once, on waking, and writes one shared alpha to them. A sprite
 * added below the object later is not picked up by itself.
 */
#include "views/sprite_group.h"

#include "engine/scene/game_object.h"

namespace com::ravik::sprites {

void SpriteGroup::Awake() {
    for (auto* renderer : Object().GetComponentsInChildren<engine::SpriteRenderer>()) {
        renderers.emplace_back(renderer);
    }
}

void SpriteGroup::SetAlpha(float a) {
    alpha = a;
    UpdateAlpha();
}

void SpriteGroup::UpdateAlpha() {
    // Drops the handles that have become null, since the loop below dereferences each one left.
    std::erase_if(renderers, [](const auto& renderer) { return !renderer; });
    for (const auto& renderer : renderers) renderer->color.a = alpha;
}

}  // namespace com::ravik::sprites
