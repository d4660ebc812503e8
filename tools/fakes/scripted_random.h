#pragma once

#include <fmt/core.h>

#include <deque>
#include <stdexcept>

#include "engine/ports/random.h"

namespace fakes {

struct Draw {
    int min = 0;
    int max = 0;
    int value = 0;
};

/// Plays back logged draws, and throws when the code asks for any other.
class ScriptedRandom : public engine::Random {
public:
    int Range(int min, int max) override {
        if (draws.empty() || draws.front().min != min || draws.front().max != max) {
            throw std::logic_error(fmt::format("unexpected draw from [{}, {})", min, max));
        }
        const int value = draws.front().value;
        draws.pop_front();
        return value;
    }

    std::deque<Draw> draws;
};

}  // namespace fakes
