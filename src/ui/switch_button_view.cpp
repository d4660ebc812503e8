/*
 * Two switches that flip a flag on a click and swap a sprite to match. The global one can also
 * load and save its state and control a theme sound, while a `Login` one ignores the click.
 */
#include "ui/switch_button_view.h"

#include "app/sound_controller.h"
#include "engine/runtime.h"

void SwitchButtonView::Start() {
    const engine::Handle<engine::Button> button = Object().GetComponent<engine::Button>();
    button->onClick.Add(*this, [this] { Switch(); });
    if (type == ButtonType::Login) return;

    // A key that was never saved counts as on, and `defaultStatus` matters only when nothing is
    // saved.
    const bool wasOn =
        isSaveStateInPrefs ? GetRuntime().preferences.GetInt(key, ON) == ON : defaultStatus;
    // A button that cannot be pressed starts as off. The flag is set directly, not through
    // `SetActive`, so the saved state stays as it was.
    isOn = button->interactable && wasOn;
    ShowState();
}

void SwitchButtonView::Switch() {
    if (type == ButtonType::Login) return;
    SetActive(!isOn);
    // Only a click or a call to `Switch` reaches the sound; `Start` and `SetActive` leave it
    // alone.
    if (type == ButtonType::ThemeControll) SwitchTheme();
}

void SwitchButtonView::SetActive(bool isActive) {
    isOn = isActive;
    ShowState();
    if (isSaveStateInPrefs) GetRuntime().preferences.SetInt(key, isOn ? ON : OFF);
}

void SwitchButtonView::ShowState() {
    if (!image) image = Object().GetComponent<engine::Image>();
    image->sprite = isOn ? onSprite : offSprite;
}

void SwitchButtonView::SwitchTheme() {
    auto* sounds = GetRuntime().FindObjectOfType<SoundController>();
    if (sounds) isOn ? sounds->PlayTheme(name) : sounds->Stop(name);
}

namespace com::ravik::ui {

void SwitchButtonView::Start() {
    btnSwitch->onClick.Add(*this, [this] { OnclickButton(); });
}

void SwitchButtonView::OnclickButton() {
    isOn = !isOn;
    imgSwitch->sprite = isOn ? spriteOn : spriteOff;
}

}  // namespace com::ravik::ui
