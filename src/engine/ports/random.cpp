#include "engine/ports/random.h"

namespace engine {

int SeededRandom::Range(int min, int max) {
    if (max <= min) return min;
    // With 64 random bits and a span of at most 32, the remainder's bias is below 2^-32.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float SeededRandom::Between(float min, float max) {
    return min + (max - min) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

// A counter with an odd step, scrambled by two rounds of shifting and multiplying.
std::uint64_t SeededRandom::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace engine
