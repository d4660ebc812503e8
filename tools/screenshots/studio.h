#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "program/painted_app.h"

namespace screenshots {

/// Where one tour runs the app, with the real fonts and pictures, and photographs it.
class Studio {
public:
    /// A picture goes to the file "<pathPrefix>-<name>.png".
    Studio(desktop::Screen& screen, std::string pathPrefix)
        : screen_(screen), pathPrefix_(std::move(pathPrefix)) {}

    /// A fresh install in the lobby, in place of the last one. `config` is as for --config.
    driver::App& StartApp(std::uint64_t seed = 1, std::string_view config = "{}");

    /// Lets that much time pass first, for animations to end. Throws if the app has logged an
    /// error.
    void Shoot(const std::string& name, float afterSeconds = 0.5F);
    /// Shows where a tour has got stuck.
    void ShootFailure();

private:
    void Write(const std::string& name);

    desktop::Screen& screen_;
    std::string pathPrefix_;
    std::optional<program::PaintedApp> app_;
};

}  // namespace screenshots
