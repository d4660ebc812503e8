#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Font;

/// How much each plain character widens a line after each other one, kerning included. It is made
/// when the app is built, since asking a font about a new text takes longer than the rest of a
/// frame.
class WidthTable {
public:
    /// The bytes of a table's file.
    static std::string Bake(Font& font);

    /// Throws `std::runtime_error` when the file is missing or cut short.
    explicit WidthTable(const std::string& path);

    /// As the font would say. Gives nothing for a text that is not all printable ASCII.
    std::optional<int> WidthInUnits(std::string_view text) const;

private:
    static constexpr char kFirst = ' ';
    static constexpr int kCount = '~' - kFirst + 1;
    /// The row for a character that follows no other.
    static constexpr int kStartOfLine = kCount;

    using Steps = std::array<std::array<std::int16_t, kCount>, kCount + 1>;

    Steps steps_{};
};

}  // namespace platform
