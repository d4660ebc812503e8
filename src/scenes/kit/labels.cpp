/*
 * Creates text objects from a placement and a style. The plain label is the building block; the
 * plate puts one on a rounded panel and hands its Text to a view, through which the caller later
 * reaches the words.
 */
#include "scenes/kit/labels.h"

#include <utility>

#include "scenes/kit/shapes.h"

namespace scenes {

engine::Text& AddLabel(GameObject& parent, std::string name, const Placement& placement,
                       std::string text, const TextStyle& style) {
    auto& label =
        parent.AddChild(std::move(name), placement).AddComponent<engine::Text>(std::move(text));
    label.fontSize = style.size;
    label.color = style.color;
    label.weight = style.weight;
    label.align = style.align;
    label.overflow = style.overflow;
    return label;
}

com::ravik::ui::TextLabelView& AddTextPlate(GameObject& parent, std::string name,
                                            const Placement& placement, Color plate, float radius,
                                            const TextStyle& style) {
    GameObject& object = AddPanel(parent, std::move(name), placement, plate, radius).Object();
    auto& view = object.AddComponent<com::ravik::ui::TextLabelView>();
    // The label starts empty and is inset by 6 at either side. The view must be given it here,
    // since nothing else links the two.
    view.txtLabel = AddLabel(object, "Label", Placement::Fill({6, 0}), {}, style);
    view.SetVisible(false);
    return view;
}

}  // namespace scenes
