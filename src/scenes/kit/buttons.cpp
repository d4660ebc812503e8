/*
 * Builds clickable objects in two steps: first a face is drawn from the kit's shapes and labels,
 * then MakeButton adds the behaviour and the click sound to that same object. The style picks a
 * pair of colours, one for the face and one for what is written on it. Later changes find the
 * parts again by component and by the child name "Label", so those names are part of the contract.
 */
#include "scenes/kit/buttons.h"

#include <utility>

#include "scenes/kit/labels.h"
#include "scenes/kit/shapes.h"
#include "ui/on_click_play_sound.h"

namespace scenes {
namespace {

using engine::Button;

constexpr Vec2 kIconSize{56, 56};

Color FaceColor(ButtonStyle style) {
    if (style == ButtonStyle::Primary) return theme::kGold;
    return style == ButtonStyle::Secondary ? theme::kRaised : theme::kPlate;
}

Color InkColor(ButtonStyle style) {
    return style == ButtonStyle::Primary ? theme::kInk : theme::kPaper;
}

}  // namespace

Button& MakeButton(GameObject& object) {
    auto& button = object.AddComponent<Button>();
    object.AddComponent<com::ravik::cardgames::views::OnClickPlaySound>();
    return button;
}

Button& AddTextButton(GameObject& parent, std::string name, const Placement& placement,
                      std::string text, ButtonStyle style) {
    GameObject& face =
        AddPanel(parent, std::move(name), placement, FaceColor(style), theme::kButtonRadius)
            .Object();
    // The text keeps 16 units clear at either side and shrinks when it is too long, so a long
    // caption does not run over the face.
    AddLabel(face, "Label", Placement::Fill({16, 0}), std::move(text),
             {.size = theme::kButtonText,
              .color = InkColor(style),
              .overflow = engine::Text::Overflow::Shrink});
    return MakeButton(face);
}

// Needs an Image on the button's own object and a child "Label" with a Text, neither of which is
// checked for. A menu button's icon keeps its gold.
void Restyle(Button& button, ButtonStyle style) {
    button.Object().GetComponent<engine::Image>()->color = FaceColor(style);
    button.Object().Find("Label")->GetComponent<engine::Text>()->color = InkColor(style);
}

Button& AddMenuButton(GameObject& parent, std::string name, const Placement& placement,
                      art::Icon icon, std::string text) {
    Button& button = AddTextButton(parent, std::move(name), placement, std::move(text));
    GameObject& label = *button.Object().Find("Label");
    label.Place(Placement::Fill({68, 0}));
    // An inset of 68 at both sides, moved right by 52, leaves 120 at the left and 16 at the right.
    // The icon spans 36 to 92, so the text starts 28 after it and ends where a plain text button's
    // would.
    label.anchoredPosition.x = 52;
    label.GetComponent<engine::Text>()->align = engine::Text::Align::Left;
    AddImage(button.Object(), "Icon", Placement::At(anchor::kLeft, {64, 0}, kIconSize),
             art::IconSprite(icon), theme::kGold);
    return button;
}

Button& AddIconButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 offset,
                      art::Icon icon, ButtonStyle style) {
    // The disc's radius is half the side of its square, so it fills the square exactly. There is
    // no "Label" child here, so Restyle does not fit this button.
    GameObject& face =
        AddImage(parent, std::move(name), Placement::At(anchor, offset, Vec2{theme::kTapSize}),
                 art::Disc(theme::kTapSize / 2), FaceColor(style))
            .Object();
    AddImage(face, "Icon", Centered({0, 0}, kIconSize), art::IconSprite(icon), InkColor(style));
    return MakeButton(face);
}

}  // namespace scenes
