/*
 * Looks up the sound controller once at the start and plays the named effect through it on a
 * click, which stays silent if none was found.
 */
#include "ui/on_click_play_sound.h"

#include "engine/runtime.h"
#include "engine/widgets/selectable.h"

namespace com::ravik::cardgames::views {

void OnClickPlaySound::Start() {
    soundController = GetRuntime().FindObjectOfType<SoundController>();
    Object().GetComponent<engine::Button>()->onClick.Add(*this, [this] { Play(); });
}

void OnClickPlaySound::Play() {
    if (soundController) soundController->PlaySoundEffect(soundName);
}

}  // namespace com::ravik::cardgames::views
