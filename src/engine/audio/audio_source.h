#pragma once

#include <memory>
#include <utility>

#include "engine/ports/audio.h"
#include "engine/scene/component.h"

namespace engine {

/// A voice that lives as long as its scene object.
class AudioSource : public Component {
public:
    explicit AudioSource(VoiceSettings settings) : settings_(std::move(settings)) {}

    void Play() { GetVoice().Play(); }
    void PlayOneShot() { GetVoice().PlayOneShot(); }
    void Stop() { GetVoice().Stop(); }

private:
    void Awake() override { GetVoice(); }
    Voice& GetVoice();

    VoiceSettings settings_;
    std::unique_ptr<Voice> voice_;
};

}  // namespace engine
