#pragma once

#include <cstdint>
#include <string_view>

#include "desktop/screen.h"
#include "driver/app.h"

namespace program {

/// The app on a virtual clock, but with its packaged settings, fonts and pictures.
class PaintedApp : public driver::App {
public:
    /// `overrides` is what a file for --config would hold.
    explicit PaintedApp(desktop::Screen& screen, std::uint64_t seed = 1,
                        std::string_view overrides = "{}");

    using App::TapPoint;

    /// What a window would show now.
    platform::Image Capture() const;

private:
    desktop::Screen& screen_;
};

}  // namespace program
