#pragma once

#include <map>
#include <string>

#include "screenshots/studio.h"

namespace screenshots {

/// A walk through some of the app's screens. Each file in tours/ adds its own by defining one.
struct Tour {
    using Walk = void (*)(Studio&);

    Tour(const std::string& name, Walk walk) { All()[name] = walk; }

    static std::map<std::string, Walk>& All() {
        static std::map<std::string, Walk> tours;
        return tours;
    }
};

}  // namespace screenshots
