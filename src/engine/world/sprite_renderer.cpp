/*
 * Lists the sprites below the root in the order in which they are painted.
 */
#include "engine/world/sprite_renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/runtime.h"

namespace engine {

std::vector<SpriteRenderer*> SpritesInDrawingOrder(Runtime& runtime) {
    std::vector<SpriteRenderer*> sprites = runtime.Root().GetComponentsInChildren<SpriteRenderer>();
    std::vector<std::tuple<int, float, std::size_t, SpriteRenderer*>> keyed;
    keyed.reserve(sprites.size());
    for (SpriteRenderer* sprite : sprites) {
        // Compared from left to right. The negated z puts 5 before 2, so the farther sprite comes
        // first. The running index settles ties in tree order, and being unique it keeps the
        // pointers from being compared.
        keyed.emplace_back(sprite->sortingOrder, -sprite->Object().WorldZ(), keyed.size(), sprite);
    }
    std::sort(keyed.begin(), keyed.end());
    std::transform(keyed.begin(), keyed.end(), sprites.begin(),
                   [](const auto& entry) { return std::get<SpriteRenderer*>(entry); });
    return sprites;
}

}  // namespace engine
