#include "platform/ports/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/log.h"
#include "platform/owned.h"
#include "platform/shared_library.h"

namespace platform {
namespace {

// The clips' own format, so that only a change of pitch needs resampling.
constexpr int kSampleRate = 22050;
constexpr int kSpeakers = 1;
/// SDL's own choice at this rate. The mixer wakes for each buffer, even a silent one.
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;

/// ALSA writes a screenful to standard error when the machine has no sound card.
void HushAlsa() {
    using Handler = void(const char*, int, const char*, int, const char*, ...);
    struct Silence {
        static void Ignore(const char*, int, const char*, int, const char*, ...) {}
    };
    try {
        SharedLibrary{"libasound.so.2"}.Find<int(Handler*)>("snd_lib_error_set_handler")(
            &Silence::Ignore);
    } catch (const std::runtime_error& error) {
        engine::LogDebug(error.what());
    }
}

/// A clip in the device's format. Reading it at another rate than its own changes its pitch.
std::vector<Uint8> LoadSamples(const std::string& path, float pitch) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &length)) {
        throw std::runtime_error(SDL_GetError());
    }
    const Owned<Uint8> owner{bytes};
    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream{
        SDL_NewAudioStream(format.format, format.channels, int(std::lround(format.freq * pitch)),
                           AUDIO_S16SYS, kSpeakers, kSampleRate),
        SDL_FreeAudioStream};
    if (!stream) throw std::runtime_error(SDL_GetError());
    SDL_AudioStreamPut(stream.get(), bytes, int(length));
    SDL_AudioStreamFlush(stream.get());
    std::vector<Uint8> samples(SDL_AudioStreamAvailable(stream.get()));
    SDL_AudioStreamGet(stream.get(), samples.data(), int(samples.size()));
    return samples;
}

}  // namespace

class MixerAudio::Device : SharedLibrary {
public:
    Device() : SharedLibrary("libSDL2_mixer-2.0.so.0") {
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0)) {
            throw std::runtime_error(SDL_GetError());
        }
        Mix_AllocateChannels(kChannels);
    }
    ~Device() { Mix_CloseAudio(); }

    /// The channel that plays it, or -1 when all are busy.
    int Play(Mix_Chunk& chunk, bool isLoop) const {
        return Mix_PlayChannelTimed(-1, &chunk, isLoop ? -1 : 0, -1);
    }

    void Halt(const Mix_Chunk& chunk, int channel) const {
        if (channel >= 0 && Mix_GetChunk(channel) == &chunk) Mix_HaltChannel(channel);
    }

    void SetPaused(bool isPaused) const { (isPaused ? Mix_Pause : Mix_Resume)(-1); }

private:
    PLATFORM_IMPORT(Mix_OpenAudioDevice);
    PLATFORM_IMPORT(Mix_CloseAudio);
    PLATFORM_IMPORT(Mix_AllocateChannels);
    PLATFORM_IMPORT(Mix_PlayChannelTimed);
    PLATFORM_IMPORT(Mix_GetChunk);
    PLATFORM_IMPORT(Mix_HaltChannel);
    PLATFORM_IMPORT(Mix_Pause);
    PLATFORM_IMPORT(Mix_Resume);
};

/// Holds its samples only from the first play to `Stop`, as a theme is large.
class MixerAudio::Voice final : public engine::Voice {
public:
    Voice(MixerAudio& audio, engine::VoiceSettings settings)
        : audio_(audio), settings_(std::move(settings)) {
        audio_.voices_.push_back(this);
    }
    ~Voice() override {
        Stop();
        std::erase(audio_.voices_, this);
    }

    void Play() override {
        isWaiting_ = !audio_.device_;
        if (!Prepare()) return;
        audio_.device_->Halt(chunk_, channel_);
        channel_ = audio_.device_->Play(chunk_, settings_.isLoop);
    }

    void PlayOneShot() override {
        if (Prepare() && audio_.device_->Play(chunk_, false) == channel_) channel_ = -1;
    }

    void Stop() override {
        isWaiting_ = false;
        if (samples_.empty()) return;
        for (int channel = 0; channel < kChannels; ++channel) audio_.device_->Halt(chunk_, channel);
        samples_ = std::vector<Uint8>{};
    }

    void PlayIfWaiting() {
        if (isWaiting_) Play();
    }

private:
    bool Prepare() {
        if (!audio_.device_) return false;
        try {
            if (samples_.empty()) Load();
        } catch (const std::runtime_error& error) {
            engine::LogError(fmt::format("Cannot play {}: {}", settings_.clip, error.what()));
        }
        return !samples_.empty();
    }

    void Load() {
        const auto path = fmt::format("{}/{}.wav", audio_.assetsFolder_, settings_.clip);
        samples_ = LoadSamples(path, settings_.pitch);
        chunk_ = {.abuf = samples_.data(),
                  .alen = Uint32(samples_.size()),
                  .volume = Uint8(std::clamp(settings_.volume, 0.F, 1.F) * MIX_MAX_VOLUME)};
    }

    MixerAudio& audio_;
    engine::VoiceSettings settings_;
    std::vector<Uint8> samples_;
    Mix_Chunk chunk_{};
    /// Where the last `Play` sounds.
    int channel_ = -1;
    bool isWaiting_ = false;
};

MixerAudio::MixerAudio(std::string assetsFolder) : assetsFolder_(std::move(assetsFolder)) {}

MixerAudio::~MixerAudio() = default;

std::unique_ptr<engine::Voice> MixerAudio::CreateVoice(const engine::VoiceSettings& settings) {
    return std::make_unique<Voice>(*this, settings);
}

void MixerAudio::Open() {
    HushAlsa();
    try {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
        device_ = std::make_unique<Device>();
    } catch (const std::runtime_error& error) {
        engine::Log(fmt::format("Running without sound: {}", error.what()));
        // Or a thread would go on looking for devices.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    for (Voice* voice : voices_) voice->PlayIfWaiting();
}

void MixerAudio::SetPaused(bool isPaused) {
    if (device_) device_->SetPaused(isPaused);
}

}  // namespace platform
