#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input.h"

union SDL_Event;

namespace platform {

/// Turns SDL's events into the engine's, which know one pointer: whichever finger or left mouse
/// button went down first, until it comes up.
class InputTranslator {
public:
    using Events = std::vector<engine::InputEvent>;

    void SetWindow(engine::Vec2 pixelSize, float pixelsPerPoint);
    Events Translate(const SDL_Event& event);

private:
    Events TranslateMouse(const SDL_Event& event);
    Events TranslateFinger(const SDL_Event& event);
    Events TranslateWindow(const SDL_Event& event);

    engine::Vec2 pixelSize_{0};
    float pixelsPerPoint_ = 1;
    engine::Vec2 mouse_{0};
    bool isMouseHeld_ = false;
    std::optional<std::int64_t> finger_;
};

}  // namespace platform
