#include "platform/type/font.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <stdexcept>

namespace platform {

Font::Font(const std::string& path) {
    if (TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
    // SDL would open the file without O_CLOEXEC, and a program that the app starts would hold it.
    std::FILE* const file = std::fopen(path.c_str(), "rbe");
    SDL_RWops* const stream = file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
    if (file && !stream) std::fclose(file);
    font_ = stream ? TTF_OpenFontRW(stream, 1, kStepsPerPixel) : nullptr;
    if (font_) return;
    TTF_Quit();
    throw std::runtime_error("damaged asset: " + path);
}

Font::~Font() {
    TTF_CloseFont(font_);
    TTF_Quit();
}

int Font::WidthInUnits(const std::string& text) {
    int width = 0;
    if (Prepare(kUnitsPerEm * kStepsPerPixel, TTF_HINTING_NONE)) {
        TTF_SizeUTF8(font_, text.c_str(), &width, nullptr);
    }
    return width;
}

LineImage Font::Rasterise(const std::string& text, int emInSteps) {
    if (!Prepare(emInSteps, TTF_HINTING_LIGHT_SUBPIXEL)) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, text.c_str(), {255, 255, 255, 255});
    return {Image::Take(surface).value_or(Image{}), TTF_FontAscent(font_)};
}

// Either change throws away the glyphs that have been loaded.
bool Font::Prepare(int emInSteps, int hinting) {
    // Sizes are whole points, so a point is made one step large.
    constexpr int kDpi = 72 / kStepsPerPixel;
    if (TTF_GetFontHinting(font_) != hinting) TTF_SetFontHinting(font_, hinting);
    if (emInSteps_ != emInSteps) {
        emInSteps_ = TTF_SetFontSizeDPI(font_, emInSteps, kDpi, kDpi) == 0 ? emInSteps : 0;
    }
    return emInSteps_ > 0;
}

}  // namespace platform
