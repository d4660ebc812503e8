#pragma once

#include <string>

#include "engine/draw/draw_list.h"
#include "engine/ports/fonts.h"

namespace platform {

/// A line from the host itself, shown over the scene for a moment as a phone's system would.
class Notice {
public:
    void Show(std::string text);
    void Step(float seconds);
    bool IsShowing() const { return secondsLeft_ > 0; }
    void Draw(engine::Fonts& fonts, engine::DrawList& list) const;

private:
    std::string text_;
    float secondsLeft_ = 0;
};

}  // namespace platform
