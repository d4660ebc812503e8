/*
 * Measures and draws text in three weights, each a Face found by using the weight's number as an
 * index. A width comes from the weight's table where that has the text, then from a cache of
 * earlier answers, and only then from the font, which is opened at that moment. Drawing needs the
 * font every time.
 */
#include "platform/ports/inter_fonts.h"

#include <map>
#include <optional>

#include "platform/type/width_table.h"

namespace platform {

/// One weight. Its font is opened when it is first needed, which is seldom for measuring.
class InterFonts::Face {
public:
    explicit Face(const std::string& stem) : path_(stem + ".otf"), table_(stem + ".widths") {}

    Font& GetFont() { return font_ ? *font_ : font_.emplace(path_); }

    int WidthInUnits(std::string_view text) {
        constexpr std::size_t kRememberedWidths = 2048;
        if (const std::optional<int> width = table_.WidthInUnits(text)) return *width;
        if (const auto known = widths_.find(text); known != widths_.end()) return known->second;
        // The whole cache goes once it holds 2048 texts, which bounds its memory at the cost of
        // measuring some again.
        if (widths_.size() == kRememberedWidths) widths_.clear();
        const std::string line{text};
        // The right side is evaluated first, so a throw while opening or measuring leaves no width
        // of 0 behind.
        return widths_[line] = GetFont().WidthInUnits(line);
    }

private:
    std::string path_;
    WidthTable table_;
    std::optional<Font> font_;
    std::map<std::string, int, std::less<>> widths_;
};

InterFonts::InterFonts(const std::string& assetsFolder)
    : faces_{std::make_unique<Face>(assetsFolder + "/fonts/Inter-Regular"),
             std::make_unique<Face>(assetsFolder + "/fonts/Inter-SemiBold"),
             std::make_unique<Face>(assetsFolder + "/fonts/Inter-Bold")} {}

// Defined here because destroying the pointers needs the complete Face.
InterFonts::~InterFonts() = default;

float InterFonts::Width(std::string_view text, engine::FontWeight weight) {
    return float(faces_.at(std::size_t(weight))->WidthInUnits(text)) / Font::kUnitsPerEm;
}

LineImage InterFonts::Rasterise(const std::string& text, engine::FontWeight weight, int emInSteps) {
    return faces_.at(std::size_t(weight))->GetFont().Rasterise(text, emInSteps);
}

}  // namespace platform
