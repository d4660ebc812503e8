#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ports/audio.h"

namespace platform {

/// Plays the packaged clips. It is silent until `Open`, and for good without a sound device.
class MixerAudio final : public engine::Audio {
public:
    explicit MixerAudio(std::string assetsFolder);
    ~MixerAudio() override;

    std::unique_ptr<engine::Voice> CreateVoice(const engine::VoiceSettings& settings) override;

    /// Opens the sound device, which is slow, and starts the voices that were told to play.
    void Open();
    /// Holds whatever is sounding, or lets it go on.
    void SetPaused(bool isPaused);

private:
    class Device;
    class Voice;

    std::string assetsFolder_;
    std::unique_ptr<Device> device_;
    std::vector<Voice*> voices_;
};

}  // namespace platform
