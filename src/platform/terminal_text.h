#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// How many bytes the character of UTF-8 at the start of `text` takes, or 0 where no whole one
/// begins there: at a byte that begins none, a character cut short, one written in more bytes than
/// it needs, a surrogate, or one beyond U+10FFFF. What a terminal and the refusal's lines take for
/// one character.
std::size_t CharacterLength(std::string_view text);

/// A terminal obeys the control characters in what is written to it: an ESC can turn it red or
/// worse. These show them instead, as escapes: the C0 controls, DEL, the C1 controls and any byte
/// that is not part of a character of UTF-8.

/// Unchanged where it holds none of them, else quoted as a shell would, such as $'a\033[31m'.
std::string ShellQuoted(std::string_view text);

/// With each of them written as an octal escape such as \033, and all else as it is.
std::string WithEscapedControls(std::string_view text);

}  // namespace platform
