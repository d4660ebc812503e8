#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/fonts.h"

namespace platform {

/// Shows the text in a small window of its own with an OK button, and returns when Return, Escape
/// or a click on OK closes it, or the window is closed. Shows nothing where there is no display.
/// The window fits the part of the screen that windows may cover, with as much of the text as fits
/// there, and its size cannot be changed. A key closes it when it is let go after a press in it,
/// and a click when both its press and its release are on OK.
void ShowMessage(const std::string& text);

/// The text in lines no wider than `width` ems: broken at spaces, or else after the slashes of a
/// path, or else between any two characters. A line holds one character at least.
std::vector<std::string> WrapLines(engine::Fonts& fonts, std::string_view text, float width);

}  // namespace platform
