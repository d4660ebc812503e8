#pragma once

#include <array>

namespace com::ravik::cardgames::core {

/// In the order of play, from the user's seat.
inline constexpr std::array kSeatNames = {"You", "Right", "Top", "Left"};

}  // namespace com::ravik::cardgames::core
