/*
 * Renders draw lists off screen and returns them as images, through one of two painters chosen at
 * construction: SDL's renderer on a window without a display, or a software painter that fills a
 * pixel buffer.
 */
#include "desktop/screen.h"

namespace desktop {

Screen::Screen(const std::string& assetsFolder, platform::WindowSize size,
               platform::Drawing drawing)
    : resources(assetsFolder), fonts(assetsFolder), size_(size) {
    if (drawing == platform::Drawing::Accelerated) {
        window_.emplace(size, platform::Window::Display::None, drawing);
        painter_.emplace(*window_->Renderer(), images);
    } else {
        pixelPainter_.emplace(images);
        pixels_.resize(std::size_t(size.width) * size.height);
    }
}

platform::Image Screen::Capture(const engine::DrawList& list, bool isWhole) {
    if (painter_) {
        painter_->Paint(list);
        return window_->ReadPixels();
    }
    const platform::PixelFrame frame{pixels_.data(), size_.width, size_.height, size_.width};
    // The buffer lives from call to call, so a partial paint leaves the earlier pixels elsewhere.
    pixelPainter_->Paint(list, frame, isWhole);
    platform::Image image{size_.width, size_.height};
    for (std::size_t pixel = 0; pixel < pixels_.size(); ++pixel) {
        // Red is in bits 16 to 23: 0x00102030 becomes {0x10, 0x20, 0x30, 255}.
        const std::uint32_t word = pixels_[pixel];
        image.pixels[pixel] = {std::uint8_t(word >> 16), std::uint8_t(word >> 8),
                               std::uint8_t(word), 255};
    }
    return image;
}

}  // namespace desktop
