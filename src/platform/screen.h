/*
 * Holds the assets, fonts, window and painter together, so that a caller can paint a draw list and
 * get it back as an image.
 */
#pragma once

#include <string>

#include "platform/drawing/painter.h"
#include "platform/ports/inter_fonts.h"
#include "platform/ports/packaged_resources.h"
#include "platform/window.h"

namespace platform {

/// A window, and all that it takes to paint in it.
struct Screen {
    Screen(const std::string& assetsFolder, WindowSize size, Window::Display display)
        : resources(assetsFolder), fonts(assetsFolder), window(size, display) {}

    Image Capture(const engine::DrawList& list) {
        painter.Paint(list);
        return window.ReadPixels();
    }

    PackagedResources resources;
    InterFonts fonts;
    Window window;
    // Comes last, since members are built in order of declaration and its initialiser uses the
    // three above.
    Painter painter{window.Renderer(), resources.SpriteAtlas(), fonts};
};

}  // namespace platform
