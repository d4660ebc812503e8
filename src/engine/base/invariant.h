#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/base/log.h"

namespace engine {

/// Checks what a rule keeps true, in debug and sanitizer builds; a release build does not even
/// ask. A broken invariant names itself and stops the program at once, where it broke, rather
/// than let play go on from a table that could not be.
template <class Holds>
void Invariant(Holds holds, std::string_view what) {
    if constexpr (kDebugBuild) {
        if (holds()) return;
        std::fprintf(stderr, "Broken invariant: %.*s\n", static_cast<int>(what.size()),
                     what.data());
        std::abort();
    }
}

/// What a debug build counts before a change, to hold the change to it after; a release build
/// counts nothing.
template <class Count>
auto CountBefore(Count count) -> decltype(count()) {
    if constexpr (kDebugBuild) {
        return count();
    } else {
        return {};
    }
}

}  // namespace engine
