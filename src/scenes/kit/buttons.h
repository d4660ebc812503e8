#pragma once

#include <string>

#include "engine/widgets/selectable.h"
#include "scenes/art.h"
#include "scenes/kit/layout.h"
#include "scenes/theme.h"

// Every button shows hover, press and being disabled, and clicks audibly. Tests and tools tap by
// name, so a button's name is unique in its scene.
namespace scenes {

enum class ButtonStyle {
    Primary,    ///< Gold: the one main action.
    Secondary,  ///< On a panel.
    OnFelt,
};

/// Makes a button of any object, with whatever is drawn on and below it.
engine::Button& MakeButton(GameObject& object);

/// Its text is the child "Label".
engine::Button& AddTextButton(GameObject& parent, std::string name, const Placement& placement,
                              std::string text, ButtonStyle style = ButtonStyle::Secondary);

/// For a text button.
void Restyle(engine::Button& button, ButtonStyle style);

/// A text button with an icon at its left end, for a menu.
engine::Button& AddMenuButton(GameObject& parent, std::string name, const Placement& placement,
                              art::Icon icon, std::string text);

/// A disc of the least tappable size, centred `offset` from an anchor.
engine::Button& AddIconButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 offset,
                              art::Icon icon, ButtonStyle style = ButtonStyle::OnFelt);

/// Calls a member function of `target` at each click, for as long as the target lives.
template <class Target, class Method>
void OnClick(engine::Button& button, Target& target, Method method) {
    button.onClick.Add(target, [&target, method] { (target.*method)(); });
}

}  // namespace scenes
