#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "scenes/kit/layout.h"
#include "scenes/theme.h"

// Nothing here catches the pointer.
namespace scenes {

engine::Image& AddImage(GameObject& parent, std::string name, const Placement& placement,
                        engine::Sprite sprite, Color tint = engine::kWhite);

/// A rounded rectangle. A radius of half its height makes a pill, or a disc.
engine::Image& AddPanel(GameObject& parent, std::string name, const Placement& placement,
                        Color color = theme::kPanel, float radius = theme::kPanelRadius);

/// Makes `object` a panel with a soft shadow and a fine edge, beneath the children added later.
void DressAsRaisedPanel(GameObject& object, Color color = theme::kPanel);

/// A picture of a card, `scale` times its natural size and turned anticlockwise.
engine::Image& AddCardPicture(GameObject& parent, engine::Sprite card, Vec2 offset, float scale = 1,
                              float degrees = 0);

}  // namespace scenes
