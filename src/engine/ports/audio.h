#pragma once

#include <memory>
#include <string>

namespace engine {

/// A clip and how it is played. The clip is a path below assets/ without the extension.
struct VoiceSettings {
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool isLoop = false;
};

/// Plays one clip. It falls silent when it is destroyed.
class Voice {
public:
    virtual ~Voice() = default;

    /// Starts from the beginning, in place of an earlier `Play`.
    virtual void Play() = 0;
    /// Plays the clip once, over whatever is sounding.
    virtual void PlayOneShot() = 0;
    virtual void Stop() = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    virtual std::unique_ptr<Voice> CreateVoice(const VoiceSettings& settings) = 0;
};

}  // namespace engine
