#include "desktop/virtual_display.h"

#include <fmt/core.h>

#include <cstring>
#include <stdexcept>

#include "platform/ports/disk_files.h"

namespace desktop {

VirtualDisplay::VirtualDisplay(platform::WindowSize size)
    : size_(size),
      server_({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-br", "-fbdir",
               frameBuffer_.Path(), "-screen", "0",
               fmt::format("{}x{}x24", size.width, size.height)}) {
    if (!Eventually([this] { return server_.Output().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb did not start: " + server_.Errors());
    }
    name_ = fmt::format(":{}", std::stoi(server_.Output()));
    Xdotool({"mousemove", "0", "0"});
}

std::vector<std::string> VirtualDisplay::Environment(const std::vector<std::string>& more) const {
    // Without a session bus, the bus library that SDL loads forks to start one. A fork while other
    // threads allocate can leave the child stuck in a sanitizer's allocator, and the app waiting on
    // it; so the bus is one that is not there, which fails at once.
    std::vector<std::string> environment{
        "DISPLAY=" + name_, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=none",
        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + frameBuffer_ / "no-bus"};
    environment.insert(environment.end(), more.begin(), more.end());
    return environment;
}

platform::Image VirtualDisplay::Capture() const {
    // The file is a header, and then four bytes to a pixel with blue first.
    const std::string file = platform::ReadFile(frameBuffer_ / "Xvfb_screen0");
    platform::Image image{size_.width, size_.height};
    const std::size_t length = image.pixels.size() * sizeof(platform::Pixel);
    std::memcpy(image.pixels.data(), &file.at(file.size() - length), length);
    for (platform::Pixel& pixel : image.pixels) pixel = {pixel.b, pixel.g, pixel.r, 255};
    return image;
}

void VirtualDisplay::Click(engine::Vec2 place) const {
    Xdotool({"mousemove", std::to_string(int(place.x)), std::to_string(int(place.y)), "click",
             "--delay", "0", "1", "mousemove", "0", "0"});
}

std::string VirtualDisplay::Xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process xdotool{arguments, Environment()};
    if (xdotool.Wait() != 0) throw std::runtime_error("xdotool failed: " + xdotool.Errors());
    return xdotool.Output();
}

}  // namespace desktop
