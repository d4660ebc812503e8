#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/ports/fonts.h"
#include "platform/type/font.h"

namespace platform {

/// Measures and rasterises the packaged typeface.
class InterFonts final : public engine::Fonts {
public:
    /// The height of a capital letter, in ems.
    static constexpr float kCapHeight = 0.727F;

    /// Throws `std::runtime_error` when a font cannot be read.
    explicit InterFonts(const std::string& assetsFolder);
    ~InterFonts() override;

    float Width(std::string_view text, engine::FontWeight weight) override;
    /// The image is empty when there is nothing to see.
    LineImage Rasterise(const std::string& text, engine::FontWeight weight, int emInSteps);

private:
    class Face;

    std::array<std::unique_ptr<Face>, 3> faces_;
};

}  // namespace platform
