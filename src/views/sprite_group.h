#pragma once

#include <vector>

#include "engine/world/sprite_renderer.h"

namespace com::ravik::sprites {

/// One alpha for the sprites that are active on and below its object when it wakes.
class SpriteGroup : public engine::Component {
public:
    void SetAlpha(float a);
    float GetAlpha() const { return alpha; }
    void UpdateAlpha();

    /// Writing this shows nothing until the next `UpdateAlpha`.
    float alpha = 1;
    std::vector<engine::Handle<engine::SpriteRenderer>> renderers;

private:
    void Awake() override;
    void Start() override { UpdateAlpha(); }
    void OnValidate() override { UpdateAlpha(); }
};

}  // namespace com::ravik::sprites
