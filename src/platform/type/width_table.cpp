#include "platform/type/width_table.h"

#include <fstream>
#include <stdexcept>

#include "platform/type/font.h"

namespace platform {

std::string WidthTable::Bake(Font& font) {
    Steps steps{};
    for (int row = 0; row <= kStartOfLine; ++row) {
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
    std::ifstream file{path, std::ios::binary};
    if (!file.read(reinterpret_cast<char*>(&steps_), sizeof steps_)) {
        throw std::runtime_error("damaged asset: " + path);
    }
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
