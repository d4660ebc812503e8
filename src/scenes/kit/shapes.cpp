/*
 * Draws the kit's basic shapes as child objects with an Image. Panels and card pictures are images
 * with a particular sprite, size or corner, and a raised panel is three such children stacked in
 * the order they are added. The order therefore matters: shadow first, then face, then edge, with
 * the caller's content after them.
 */
#include "scenes/kit/shapes.h"

#include <utility>

#include "scenes/art.h"

namespace scenes {

using engine::Image;

Image& AddImage(GameObject& parent, std::string name, const Placement& placement,
                engine::Sprite sprite, Color tint) {
    return parent.AddChild(std::move(name), placement).AddComponent<Image>(sprite, tint);
}

Image& AddPanel(GameObject& parent, std::string name, const Placement& placement, Color color,
                float radius) {
    Image& panel = AddImage(parent, std::move(name), placement, art::Disc(radius), color);
    // The corner must match the radius of the disc used as the sprite, or the rounding would be
    // cut at the wrong place.
    panel.corner = radius;
    return panel;
}

void DressAsRaisedPanel(GameObject& object, Color color) {
    constexpr float kShadowReach = 44;
    // A negative inset reaches outwards by 44 at each side. Moved down by 10, the shadow shows 34
    // above the panel and 54 below it.
    Placement shadow = Placement::Fill(Vec2{-kShadowReach});
    shadow.anchoredPosition.y = -10;
    Image& glow = AddImage(object, "Shadow", shadow, art::Glow(), theme::kShadow);
    glow.corner = 2.4F * kShadowReach;
    // An opaque face hides the middle of the shadow, so it can be left out. Under a translucent
    // face a hole would show.
    glow.isHollow = color.a == 1;
    AddPanel(object, "Face", Placement::Fill(), color);
    Image& edge = AddImage(object, "Edge", Placement::Fill(), art::ThinRing(), theme::kEdge);
    edge.corner = theme::kPanelRadius;
    edge.isHollow = true;
}

Image& AddCardPicture(GameObject& parent, engine::Sprite card, Vec2 offset, float scale,
                      float degrees) {
    Placement placement = Centered(offset, theme::kCardSpriteSize * scale);
    placement.localRotation = degrees;
    return AddImage(parent, "Card picture", placement, card);
}

}  // namespace scenes
