/*
 * Adds the playing sounds into one run of 16-bit samples. Each method holds the mutex throughout,
 * so once Stop returns, Fill no longer reads those samples and their owner may free them.
 */
#include "platform/ports/mix.h"

#include <algorithm>
#include <limits>

namespace platform {

void Mix::Play(const Sound& sound) {
    const std::scoped_lock lock{mutex_};
    std::erase_if(sounds_, [&](const Sound& old) {
        return old.samples == sound.samples && !old.overlaps && !sound.overlaps;
    });
    sounds_.push_back(sound);
}

void Mix::Stop(const std::vector<Sample>& samples) {
    const std::scoped_lock lock{mutex_};
    std::erase_if(sounds_, [&](const Sound& sound) { return sound.samples == &samples; });
}

void Mix::Fill(std::span<Sample> output) {
    using Limits = std::numeric_limits<Sample>;
    const auto hasEnded = [](const Sound& sound) {
        return sound.position == sound.samples->size();
    };
    const std::scoped_lock lock{mutex_};
    for (Sample& sample : output) {
        float sum = 0;
        for (Sound& sound : sounds_) {
            // A sound may end partway through the output, and reading on would pass its last
            // sample.
            if (hasEnded(sound)) continue;
            sum += sound.volume * float((*sound.samples)[sound.position++]);
            if (sound.isLoop && hasEnded(sound)) sound.position = 0;
        }
        // Loud sums are clipped, not wrapped: 30000 + 10000 gives 32767.
        sample = Sample(std::clamp<float>(sum, Limits::min(), Limits::max()));
    }
    std::erase_if(sounds_, hasEnded);
}

}  // namespace platform
