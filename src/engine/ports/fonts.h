#pragma once

#include <string_view>

#include "engine/draw/font_weight.h"

namespace engine {

class Fonts {
public:
    virtual ~Fonts() = default;

    /// The width of one line of UTF-8 text, in ems.
    virtual float Width(std::string_view text, FontWeight weight) = 0;
};

}  // namespace engine
