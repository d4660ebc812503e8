#pragma once

#include <string>
#include <string_view>

#include "engine/base/errors.h"

namespace com::ravik::cardgames::sendavo {

/// Refuses a saved record that parses but cannot be what it claims to be.
inline void Require(bool condition, std::string_view complaint) {
    if (!condition) throw engine::FormatError(std::string{complaint});
}

inline void RequireWithin(int value, int lowest, int highest, std::string_view what) {
    if (value < lowest || value > highest) {
        throw engine::FormatError(std::string{what} + " is out of range");
    }
}

}  // namespace com::ravik::cardgames::sendavo
