/*
 * Plays named sounds and the interface sound, subject to two switches kept in the preferences.
 * Init gives every sound its audio source and must run before anything is played or stopped, since
 * those methods use the source unchecked.
 */
#include "app/sound_controller.h"

#include "app/kept_instance.h"

namespace {

void WarnNotFound(std::string_view name) {
    engine::LogWarning(std::string(name) + " sound is not found");
}

}  // namespace

SoundController::SoundController() { startOrder = kManagerStartOrder; }

void SoundController::Start() {
    if (!KeepIfFirst(*this)) Object().Destroy();
}

void SoundController::Init() {
    // Each call adds new sources, so Init is meant to run once; Preloader sees to that with its
    // per-run flag.
    for (Sound& sound : sounds) AddSource(sound);
    if (uiSound) AddSource(*uiSound);
}

void SoundController::AddSource(Sound& sound) {
    sound.source = Object().AddComponent<engine::AudioSource>(
        engine::VoiceSettings{sound.clip, sound.volume, sound.pitch, sound.isLoop});
}

const Sound* SoundController::Find(std::string_view name) const {
    for (const Sound& sound : sounds) {
        // The first match wins when names repeat. The pointer refers into sounds and holds while
        // that list is unchanged.
        if (sound.name == name) return &sound;
    }
    WarnNotFound(name);
    return nullptr;
}

void SoundController::PlaySoundEffect(std::string_view name) {
    if (!IsSoundEffectEnabled()) return;
    if (const Sound* sound = Find(name)) sound->source->PlayOneShot();
}

void SoundController::PlayTheme(std::string_view name) {
    if (!IsThemeEnabled()) return;
    if (const Sound* sound = Find(name)) sound->source->Play();
}

void SoundController::Stop(std::string_view name) {
    // Ignores the theme switch, so a theme that is playing can still be stopped after it is turned
    // off.
    if (const Sound* sound = Find(name)) sound->source->Stop();
}

bool SoundController::IsSoundEffectEnabled() const {
    // Sounds are on until the user chooses: a missing key gives TRUE, and any stored integer but
    // TRUE means off.
    return GetRuntime().preferences.GetInt(KEY_SFX, TRUE) == TRUE;
}

bool SoundController::IsThemeEnabled() const {
    return GetRuntime().preferences.GetInt(KEY_THEME, TRUE) == TRUE;
}

void SoundController::PlayUISoundEffect() {
    if (!IsSoundEffectEnabled()) return;
    if (!uiSound) return WarnNotFound(Object().name);
    uiSound->source->Play();
}

void SoundController::SetSoundEffectEnabled(int flag) {
    GetRuntime().preferences.SetInt(KEY_SFX, flag);
}

void SoundController::SetThemeEnabled(int flag) {
    // Affects the next PlayTheme; a theme already playing goes on until Stop.
    GetRuntime().preferences.SetInt(KEY_THEME, flag);
}
