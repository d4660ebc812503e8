/*
 * Makes voices that only take notes in the `RecordingAudio` they came from, and web requests that
 * have failed by the first poll. A voice keeps a reference to its audio, which must therefore
 * outlive it.
 */
#include "fakes/ports.h"

#include <utility>

namespace fakes {
namespace {

class RecordingVoice : public engine::Voice {
public:
    RecordingVoice(RecordingAudio& audio, std::string clip)
        : audio_(audio), clip_(std::move(clip)) {}
    // A voice that goes away counts as stopped, so its clip does not linger in `playing`.
    ~RecordingVoice() override { audio_.playing.erase(clip_); }

    void Play() override {
        // Counts the start in the same place as a one-shot, which leaves no mark in `playing`.
        PlayOneShot();
        audio_.playing.insert(clip_);
    }
    void PlayOneShot() override { ++audio_.starts[clip_]; }
    void Stop() override { audio_.playing.erase(clip_); }

private:
    RecordingAudio& audio_;
    std::string clip_;
};

class FailedRequest : public engine::WebRequest {
public:
    std::optional<engine::WebResponse> Poll() override {
        return engine::WebResponse{.networkError = "offline"};
    }
};

}  // namespace

std::unique_ptr<engine::Voice> RecordingAudio::CreateVoice(const engine::VoiceSettings& settings) {
    ++voiceCount;
    return std::make_unique<RecordingVoice>(*this, settings.clip);
}

std::optional<std::string> MemoryResources::LoadText(const std::string& path) {
    const auto text = texts.find(path);
    // Nothing, rather than an empty string, tells a missing text from an empty one.
    if (text == texts.end()) return std::nullopt;
    return text->second;
}

std::unique_ptr<engine::WebRequest> OfflineWeb::Get(const std::string& url) {
    requestedUrls.push_back(url);
    return std::make_unique<FailedRequest>();
}

}  // namespace fakes
