#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace engine {

/// A picture in the world, centred on its object. A higher sorting order is drawn on top; within
/// one order the nearer, and then the later in the tree.
class SpriteRenderer : public Component {
public:
    Sprite sprite;
    /// One that may take the place of `sprite` soon. It is not drawn, but its picture is read
    /// ahead at the size at which this one is drawn.
    Sprite nextSprite;
    /// In world units, before the object's scale.
    Vec2 size{1};
    Color color;
    int sortingOrder = 0;
};

/// The active sprites of the whole run, back to front.
std::vector<SpriteRenderer*> SpritesInDrawingOrder(Runtime& runtime);

}  // namespace engine
