#pragma once

#include <cstdint>

namespace engine {

/// The source of every draw that decides something in a game.
class Random {
public:
    virtual ~Random() = default;

    /// A uniform integer from `min` up to but not including `max`; `min` if the range is empty.
    virtual int Range(int min, int max) = 0;
};

/// Gives the same draws for the same seed on every system.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    int Range(int min, int max) override;
    float Between(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

}  // namespace engine
