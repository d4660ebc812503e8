#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A terminal obeys the control characters in what is written to it: an ESC can turn it red or
/// worse. These show them instead, as escapes: the C0 controls, DEL, the C1 controls and any byte
/// that is not part of a character of UTF-8.

/// Unchanged where it holds none of them, else quoted as a shell would, such as $'a\033[31m'.
std::string ShellQuoted(std::string_view text);

/// With each of them written as an octal escape such as \033, and all else as it is.
std::string WithEscapedControls(std::string_view text);

}  // namespace platform
