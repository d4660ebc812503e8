#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "engine/widgets/selectable.h"

/// A settings switch on an object with a `Button`. It can keep its state in the preferences, and
/// start and stop the music.
class SwitchButtonView : public engine::Component {
public:
    enum class ButtonType { Default, SoundControll, ThemeControll, Login };
    static constexpr int ON = 1;
    static constexpr int OFF = 0;

    void Switch();

    void SetActive(bool isActive);
    bool IsActive() const { return isOn; }

    ButtonType type = ButtonType::Default;
    /// The sound that a theme switch starts and stops.
    std::string name;
    std::string key;
    engine::Sprite onSprite;
    engine::Sprite offSprite;
    bool defaultStatus = false;
    bool isSaveStateInPrefs = false;
    /// Shows the two sprites; when not given, the button's own image does.
    engine::Handle<engine::Image> image;

private:
    void Start() override;

    void ShowState();
    void SwitchTheme();

    bool isOn = false;
};

namespace com::ravik::ui {

/// A switch that only changes its picture.
class SwitchButtonView : public engine::Component {
public:
    void OnclickButton();

    engine::Sprite spriteOn;
    engine::Sprite spriteOff;
    engine::Handle<engine::Image> imgSwitch;
    engine::Handle<engine::Button> btnSwitch;
    bool isOn = false;

private:
    void Start() override;
};

}  // namespace com::ravik::ui
