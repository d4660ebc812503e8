/*
 * Builds a driver::App from a desktop screen's size, fonts and resources, and paints its present
 * state without stepping it. The app keeps pointers into the screen, which must therefore outlive
 * it.
 */
#include "program/painted_app.h"

namespace program {
namespace {

AppConfig PackagedConfig(engine::Resources& resources, std::string_view overrides) {
    AppConfig config;
    // The order decides who wins: packaged settings replace the defaults, and the caller's
    // overrides replace both.
    config.Override(resources.LoadText("config").value());
    config.Override(overrides);
    return config;
}

}  // namespace

PaintedApp::PaintedApp(desktop::Screen& screen, std::uint64_t seed, std::string_view overrides)
    : App({.seed = seed,
           .screenSize = screen.PixelSize(),
           .fonts = &screen.fonts,
           .resources = &screen.resources},
          PackagedConfig(screen.resources, overrides)),
      screen_(screen) {}

platform::Image PaintedApp::Capture() const {
    engine::DrawList list;
    GetRuntime().Draw(list);
    return screen_.Capture(list);
}

}  // namespace program
