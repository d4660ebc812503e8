#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/fonts.h"

namespace platform {

/// Shows the text in a small window of its own with an OK button, and returns when Return, Escape
/// or a click on OK closes it, or the window is closed. Shows nothing where there is no display.
void ShowMessage(const std::string& text);

/// The text in lines no wider than `width` ems: broken at spaces, or else after the slashes of a
/// path. A word that cannot be broken has a line of its own, however wide.
std::vector<std::string> WrapLines(engine::Fonts& fonts, std::string_view text, float width);

}  // namespace platform
