#include "platform/ports/mixer_audio.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "engine/base/log.h"
#include "platform/owned.h"
#include "platform/ports/disk_files.h"
#include "platform/shared_library.h"

namespace platform {
namespace {

// The clips' own format, so that only a change of pitch needs resampling.
constexpr int kSampleRate = 22050;
constexpr int kSpeakers = 1;
/// SDL's own choice at this rate. The mixer wakes for each buffer, even a silent one.
constexpr int kBufferFrames = 1024;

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
std::vector<Mix::Sample> LoadSamples(const std::string& path, float pitch) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    // Read here, since SDL would open the file without O_CLOEXEC.
    const std::string file = ReadFile(path);
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1, &format, &bytes,
                        &length)) {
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
    const int available = SDL_AudioStreamAvailable(stream.get());
    std::vector<Mix::Sample> samples(available / sizeof(Mix::Sample));
    SDL_AudioStreamGet(stream.get(), samples.data(), available);
    return samples;
}

void FillFromMix(void* mix, Uint8* bytes, int length) {
    static_cast<Mix*>(mix)->Fill(
        {reinterpret_cast<Mix::Sample*>(bytes), length / sizeof(Mix::Sample)});
}

}  // namespace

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
        if (Prepare()) audio_.mix_.Play({&samples_, settings_.volume, settings_.isLoop});
    }

    void PlayOneShot() override {
        if (Prepare())
            audio_.mix_.Play({.samples = &samples_, .volume = settings_.volume, .overlaps = true});
    }

    void Stop() override {
        isWaiting_ = false;
        audio_.mix_.Stop(samples_);
        samples_ = std::vector<Mix::Sample>{};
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
    }

    MixerAudio& audio_;
    engine::VoiceSettings settings_;
    std::vector<Mix::Sample> samples_;
    bool isWaiting_ = false;
};

MixerAudio::MixerAudio(std::string assetsFolder) : assetsFolder_(std::move(assetsFolder)) {}

MixerAudio::~MixerAudio() {
    if (device_) SDL_CloseAudioDevice(device_);
}

std::unique_ptr<engine::Voice> MixerAudio::CreateVoice(const engine::VoiceSettings& settings) {
    return std::make_unique<Voice>(*this, settings);
}

void MixerAudio::Open() {
    HushAlsa();
    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = kSpeakers,
                               .samples = kBufferFrames,
                               .callback = FillFromMix,
                               .userdata = &mix_};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!device_) {
        engine::Log(fmt::format("Running without sound: {}", SDL_GetError()));
        // Or a thread would go on looking for devices.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    for (Voice* voice : voices_) voice->PlayIfWaiting();
    SetPaused(false);
}

void MixerAudio::SetPaused(bool isPaused) {
    if (device_) SDL_PauseAudioDevice(device_, isPaused);
}

}  // namespace platform
