#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace platform {

/// The sounds that are playing, added together. The sound device's thread calls `Fill`.
class Mix {
public:
    using Sample = std::int16_t;

    struct Sound {
        /// They must outlive the sound, and they name it for stopping.
        const std::vector<Sample>* samples = nullptr;
        float volume = 1;
        bool isLoop = false;
        /// It plays on when the same samples are started again. Others begin anew.
        bool overlaps = false;
        std::size_t position = 0;
    };

    void Play(const Sound& sound);
    void Stop(const std::vector<Sample>& samples);
    void Fill(std::span<Sample> output);

private:
    std::mutex mutex_;
    std::vector<Sound> sounds_;
};

}  // namespace platform
