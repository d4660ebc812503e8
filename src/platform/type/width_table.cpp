/*
 * Measures printable ASCII without the font, by adding up a table of how far each character widens
 * a line after the one before it. `Bake` gives the table's bytes as they lie in memory and the
 * constructor reads them straight back, so both need the same layout and byte order.
 */
#include "platform/type/width_table.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/type/font.h"

namespace platform {

std::string WidthTable::Bake(Font& font) {
    Steps steps{};
    for (int row = 0; row <= kStartOfLine; ++row) {
        // Empty for the last row, whose entries are thus plain widths. The others hold a
        // difference: for "AV", the width of "AV" less that of "A".
        const std::string before(row == kStartOfLine ? 0 : 1, char(kFirst + row));
        const int widthBefore = font.WidthInUnits(before);
        for (int column = 0; column < kCount; ++column) {
            steps[row][column] =
                std::int16_t(font.WidthInUnits(before + char(kFirst + column)) - widthBefore);
        }
    }
    return {reinterpret_cast<const char*>(&steps), sizeof steps};
}

WidthTable::WidthTable(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool isWhole = file >= 0 && read(file, &steps_, sizeof steps_) == ssize_t(sizeof steps_);
    if (file >= 0) close(file);
    if (!isWhole) throw std::runtime_error("damaged asset: " + path);
}

std::optional<int> WidthTable::WidthInUnits(std::string_view text) const {
    int width = 0;
    int row = kStartOfLine;
    for (const char character : text) {
        const int column = character - kFirst;
        if (column < 0 || column >= kCount) return std::nullopt;
        width += steps_[row][column];
        row = column;
    }
    return width;
}

}  // namespace platform
