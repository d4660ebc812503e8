#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/audio.h"
#include "platform/ports/mix.h"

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
    class Voice;

    std::string assetsFolder_;
    Mix mix_;
    /// 0 while none is open.
    std::uint32_t device_ = 0;
    std::vector<Voice*> voices_;
};

}  // namespace platform
