#pragma once

#include <string>
#include <string_view>

#include "engine/base/errors.h"

namespace engine {

/// Refuses stored data that is not well formed, or cannot be what it claims to be.
inline void Require(bool condition, std::string_view complaint) {
    if (!condition) throw FormatError(std::string{complaint});
}

inline void RequireWithin(int value, int lowest, int highest, std::string_view what) {
    if (value < lowest || value > highest) {
        throw FormatError(std::string{what} + " is out of range");
    }
}

}  // namespace engine
