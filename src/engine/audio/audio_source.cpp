/*
 * Creates the voice on first use and keeps it for later calls.
 */
#include "engine/audio/audio_source.h"

#include "engine/runtime.h"

namespace engine {

Voice& AudioSource::GetVoice() {
    if (!voice_) voice_ = GetRuntime().ports.audio.CreateVoice(settings_);
    return *voice_;
}

}  // namespace engine
