#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/drawing/painter.h"
#include "platform/drawing/pixel_painter.h"
#include "platform/ports/packaged_resources.h"
#include "platform/window.h"

namespace desktop {

/// The real painter, fonts and pictures, with no display: the app's own software painter, or
/// SDL's renderer in a window that is never shown.
struct Screen {
    Screen(const std::string& assetsFolder, platform::WindowSize size,
           platform::Drawing drawing = platform::Drawing::Software);

    /// Paints the whole list anew.
    platform::Image Capture(const engine::DrawList& list) { return Capture(list, true); }
    /// Paints only where the list differs from the last, as a window does. With SDL's renderer,
    /// that is all of it.
    platform::Image CaptureChanges(const engine::DrawList& list) { return Capture(list, false); }
    engine::Vec2 PixelSize() const { return {size_.width, size_.height}; }
    /// As a window does when nothing is due for a while.
    void Rest() {
        if (pixelPainter_) pixelPainter_->Rest();
    }

    platform::PackagedResources resources;
    platform::InterFonts fonts;
    platform::ImageSource images{resources.SpriteAtlas(), fonts};

private:
    platform::Image Capture(const engine::DrawList& list, bool isWhole);

    platform::WindowSize size_;
    std::optional<platform::Window> window_;
    std::optional<platform::Painter> painter_;
    std::optional<platform::PixelPainter> pixelPainter_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace desktop
