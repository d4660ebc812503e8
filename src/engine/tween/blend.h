#pragma once

#include <cmath>

#include "engine/tween/tweener.h"

namespace engine {

/// Exactly `from` at 0 and exactly `to` at 1.
template <class Value>
Value Blend(Value from, Value to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

/// The angle that looks like `from` and is nearest to `to`, so that a turn takes the short way.
inline float NearestTurn(float from, float to) { return to + std::remainder(from - to, 360.0F); }

/// What a tween does to carry a value between two ends.
template <class Value, class Setter>
TweenState::Apply Between(Value from, Value to, Setter set) {
    return [=](float progress) { set(Blend(from, to, progress)); };
}

}  // namespace engine
