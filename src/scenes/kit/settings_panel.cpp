/*
 * Builds the settings pop-up: a titled panel with three rows, each a menu button that also carries
 * a switch view. The view is told which preference key it stands for and what kind of setting it
 * is. The panel is returned with its close button still unbound, so the scene decides what closing
 * means.
 */
#include "scenes/kit/settings_panel.h"

#include <string>
#include <string_view>

#include "app/sound_controller.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/popups.h"
#include "scenes/kit/shapes.h"
#include "ui/switch_button_view.h"

namespace scenes {
namespace {

/// The whole row is the button.
SwitchButtonView& AddSwitch(GameObject& panel, int row, art::Icon icon, const std::string& text,
                            std::string_view key) {
    // Rows are 140 apart and 124 high, so 16 lies between them. Row 2 has its centre at -502 and
    // ends at -564, which leaves 40 of the panel's 604, the same margin as at the sides.
    const Placement placement =
        Placement::At(anchor::kTop, {0, -222 - 140 * static_cast<float>(row)}, {720, 124});
    GameObject& object = AddMenuButton(panel, text + " switch", placement, icon, text).Object();
    // Replaces the face colour that the button's style gave; a later Restyle would undo it.
    object.GetComponent<engine::Image>()->color = theme::kStripe;

    auto& view = object.AddComponent<SwitchButtonView>();
    // Drawn as on to begin with; the view holds both sprites so that it can exchange them.
    view.image = AddImage(object, "Switch", Placement::At(anchor::kRight, {-96, 0}, {136, 76}),
                          art::Switch(true));
    view.onSprite = art::Switch(true);
    view.offSprite = art::Switch(false);
    view.key = key;
    view.isSaveStateInPrefs = true;
    return view;
}

}  // namespace

SettingsPanel AddSettingsPanel(GameObject& canvas) {
    using Type = SwitchButtonView::ButtonType;
    GameObject& panel = AddTitledPanel(canvas, "Settings panel", {800, 604}, "Settings");
    AddSwitch(panel, 0, art::Icon::Sound, "Effects", SoundController::KEY_SFX).type =
        Type::SoundControll;
    auto& music = AddSwitch(panel, 1, art::Icon::Music, "Music", SoundController::KEY_THEME);
    music.type = Type::ThemeControll;
    music.name = SoundController::NAME_THEME;
    // The type is left at the view's default, unlike in the two rows above.
    AddSwitch(panel, 2, art::Icon::Vibration, "Vibration", SoundController::KEY_VIBRATION);
    return {panel, AddCloseButton(panel, "Close settings")};
}

}  // namespace scenes
