#pragma once

#include <cstdint>

namespace engine {

/// The app's time, which moves only from one frame to the next.
struct Clock {
    /// Sums of frame times fall a hair short of round figures; this much counts as arrived.
    static constexpr double kTolerance = 1e-4;

    bool HasReached(double moment) const { return now >= moment - kTolerance; }

    void Advance(float seconds) {
        constexpr float kSmoothing = 0.2F;
        ++frame;
        now += seconds;
        deltaTime = seconds;
        smoothDeltaTime += (seconds - smoothDeltaTime) * kSmoothing;
    }

    double now = 0;
    float deltaTime = 0;
    float smoothDeltaTime = 0;
    std::uint64_t frame = 0;
};

}  // namespace engine
