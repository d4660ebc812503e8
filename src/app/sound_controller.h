#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

struct Sound {
    std::string name;
    /// A path below assets/, without the extension.
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool isLoop = false;
    engine::Handle<engine::AudioSource> source;
};

/// Plays the app's sounds by name, as far as the user's switches allow. It outlives its scene.
class SoundController : public engine::Component {
public:
    static constexpr std::string_view NAME_THEME = "theme";
    static constexpr std::string_view NAME_DEAL_CARD = "dealCard";
    static constexpr std::string_view NAME_PLAY_CARD = "playCard";
    static constexpr std::string_view NAME_BUTTON = "uiButtonClick";
    static constexpr std::string_view KEY_THEME = "theme";
    static constexpr std::string_view KEY_SFX = "sfx";
    static constexpr std::string_view KEY_VIBRATION = "vibration";
    static constexpr int FALSE = 0;
    static constexpr int TRUE = 1;

    SoundController();

    /// Gives every sound its source. The `Preloader` calls it, once in a run.
    void Init();

    void PlaySoundEffect(std::string_view name);
    void PlayTheme(std::string_view name);
    void Stop(std::string_view name);
    bool IsSoundEffectEnabled() const;
    bool IsThemeEnabled() const;

    void PlayUISoundEffect();
    void SetSoundEffectEnabled(int flag);
    void SetThemeEnabled(int flag);

    std::vector<Sound> sounds;
    std::optional<Sound> uiSound;

private:
    void Start() override;
    void AddSource(Sound& sound);
    /// Warns when there is none.
    const Sound* Find(std::string_view name) const;
};
