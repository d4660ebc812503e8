#pragma once

namespace engine {

enum class Ease { OutQuad, Linear, InQuad, OutBack };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// How far a value has come when `t`, from 0 to 1, of its time has passed.
float Eased(Ease ease, float t);

}  // namespace engine
