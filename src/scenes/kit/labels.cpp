#include "scenes/kit/labels.h"

#include <utility>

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

}  // namespace scenes
