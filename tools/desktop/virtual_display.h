#pragma once

#include <string>
#include <vector>

#include "desktop/process.h"
#include "engine/base/math.h"
#include "platform/pictures/image.h"
#include "platform/window.h"

namespace desktop {

/// An X server of our own, with a mouse and keyboard to work. The app's window fills its screen,
/// so places on the two are the same.
class VirtualDisplay {
public:
    explicit VirtualDisplay(platform::WindowSize size = {});

    /// For a `Process` that is to use this display, with no sound device, followed by `more`.
    std::vector<std::string> Environment(const std::vector<std::string>& more = {}) const;

    platform::Image Capture() const;
    /// The mouse then goes back to its corner, where it lights nothing up.
    void Click(engine::Vec2 place) const;
    /// Runs xdotool, and gives what it prints.
    std::string Xdotool(std::vector<std::string> arguments) const;

private:
    platform::WindowSize size_;
    TemporaryFolder frameBuffer_;
    Process server_;
    std::string name_;
};

}  // namespace desktop
