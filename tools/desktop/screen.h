#pragma once

#include <string>

#include "platform/drawing/painter.h"
#include "platform/ports/packaged_resources.h"
#include "platform/window.h"

namespace desktop {

/// The real renderer, fonts and pictures, in a window that needs no display.
struct Screen {
    Screen(const std::string& assetsFolder, platform::WindowSize size)
        : resources(assetsFolder),
          fonts(assetsFolder),
          window(size, platform::Window::Display::None) {}

    platform::Image Capture(const engine::DrawList& list) {
        painter.Paint(list);
        return window.ReadPixels();
    }

    platform::PackagedResources resources;
    platform::InterFonts fonts;
    platform::ImageSource images{resources.SpriteAtlas(), fonts};
    platform::Window window;
    platform::Painter painter{window.Renderer(), images};
};

}  // namespace desktop
