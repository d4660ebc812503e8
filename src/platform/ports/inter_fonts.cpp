#include "platform/ports/inter_fonts.h"

#include <SDL_ttf.h>

#include <map>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kMeasuringEm = 1024;
constexpr std::size_t kRememberedWidths = 2048;

/// A font file, open at one size at a time.
class Font {
public:
    Font(const std::string& path, int hinting) {
        if (TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
        font_ = TTF_OpenFont(path.c_str(), kMeasuringEm);
        if (!font_) {
            TTF_Quit();
            throw std::runtime_error("damaged asset: " + path);
        }
        TTF_SetFontHinting(font_, hinting);
    }
    ~Font() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    TTF_Font* Get() const { return font_; }

private:
    TTF_Font* font_;
};

}  // namespace

/// One weight. Glyphs are placed to a fraction of a pixel, so that a line's width is in proportion
/// to its size and one measurement serves all sizes.
class InterFonts::Face {
public:
    explicit Face(const std::string& path)
        : ruler_(path, TTF_HINTING_NONE), pen_(path, TTF_HINTING_LIGHT_SUBPIXEL) {}

    float Width(std::string_view text) {
        if (const auto known = widths_.find(text); known != widths_.end()) return known->second;
        if (widths_.size() == kRememberedWidths) widths_.clear();
        std::string line{text};
        int width = 0;
        TTF_SizeUTF8(ruler_.Get(), line.c_str(), &width, nullptr);
        return widths_[std::move(line)] = float(width) / kMeasuringEm;
    }

    LineImage Rasterise(const std::string& text, int emInSteps) {
        // Sizes are whole points, so a point is made one step large.
        constexpr int kDpi = 72 / kStepsPerPixel;
        if (TTF_SetFontSizeDPI(pen_.Get(), emInSteps, kDpi, kDpi) != 0) return {};
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(pen_.Get(), text.c_str(), {255, 255, 255, 255});
        return {Image::Take(surface).value_or(Image{}), TTF_FontAscent(pen_.Get())};
    }

private:
    Font ruler_;
    Font pen_;
    std::map<std::string, float, std::less<>> widths_;
};

InterFonts::InterFonts(const std::string& assetsFolder)
    : faces_{std::make_unique<Face>(assetsFolder + "/fonts/Inter-Regular.otf"),
             std::make_unique<Face>(assetsFolder + "/fonts/Inter-SemiBold.otf"),
             std::make_unique<Face>(assetsFolder + "/fonts/Inter-Bold.otf")} {}

InterFonts::~InterFonts() = default;

float InterFonts::Width(std::string_view text, engine::FontWeight weight) {
    return faces_.at(std::size_t(weight))->Width(text);
}

LineImage InterFonts::Rasterise(const std::string& text, engine::FontWeight weight, int emInSteps) {
    return faces_.at(std::size_t(weight))->Rasterise(text, emInSteps);
}

}  // namespace platform
