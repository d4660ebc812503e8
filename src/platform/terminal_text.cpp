/*
 * Decodes UTF-8 strictly, one character at a time, so that text can be shown on a terminal with
 * its controls and stray bytes as octal escapes. `CharacterLength` judges the bytes,
 * `SafeCharacterAt` also turns down controls, and the loops step through the text by the length it
 * gives. A length of 0 marks one byte to escape, after which `Escaped` tries again at the next.
 */
#include "platform/terminal_text.h"

#include <fmt/core.h>

namespace platform {
namespace {

/// The length of the character of UTF-8 that starts at `at`, or 0 where none does, or it is a
/// control character.
std::size_t SafeCharacterAt(std::string_view text, std::size_t at) {
    const std::size_t length = CharacterLength(text.substr(at));
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 1) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
    // U+0080 to U+009F are the C1 controls.
    const bool isC1 = lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
    return isC1 ? 0 : length;
}

bool HoldsControls(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SafeCharacterAt(text, at);
        if (length == 0) return true;
        at += length;
    }
    return false;
}

/// `text` with its controls escaped, and with `also` escaped by a backslash.
std::string Escaped(std::string_view text, std::string_view also) {
    std::string escaped;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SafeCharacterAt(text, at);
        if (length == 0) {
            // Three digits for every byte, so that a digit after it in the text is not read as
            // part of the escape. U+0085, the bytes C2 85, becomes \302\205, since its second byte
            // begins no character by itself.
            escaped += fmt::format("\\{:03o}", static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        if (length == 1 && also.find(text[at]) != also.npos) escaped += '\\';
        escaped += text.substr(at, length);
        at += length;
    }
    return escaped;
}

}  // namespace

std::size_t CharacterLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || length > text.size()) return 0;
    // Keeps the lead byte's share of the bits: E2 82 AC has length 3 and the mask 0x0F, so the
    // point grows from 0x2 to 0x82 to 0x20AC.
    char32_t point = lead & (0x7F >> length);
    for (std::size_t next = 1; next < length; ++next) {
        if ((byte(next) & 0xC0) != 0x80) return 0;
        point = point << 6 | (byte(next) & 0x3F);
    }
    // Indexed by length: E0 80 80 decodes to 0, which is below 0x800, and so is refused.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isValid =
        point >= smallest[length] && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
    return isValid ? length : 0;
}

std::string ShellQuoted(std::string_view text) {
    if (!HoldsControls(text)) return std::string{text};
    return "$'" + Escaped(text, "\\'") + "'";
}

std::string WithEscapedControls(std::string_view text) { return Escaped(text, ""); }

}  // namespace platform
