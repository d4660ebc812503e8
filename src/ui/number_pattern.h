#pragma once

#include <string>
#include <string_view>

namespace com::ravik::ui {

/// Writes a number after a pattern such as "00.##" or "0,,.00M". A '0' is a digit that is always
/// written and a '#' one that is written if it matters; each comma ahead of the point divides by a
/// thousand; whatever follows the digits is copied. Halves round away from zero, and a minus sign
/// goes in front unless only zeros are left.
std::string FormatWithPattern(long double value, std::string_view pattern);

}  // namespace com::ravik::ui
