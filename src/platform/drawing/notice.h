#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/ports/fonts.h"

namespace platform {

/// A bar with round ends, of half the height `radius`, whose straight middle reaches as far as
/// `reach` from its centre on either side: two halves of a disc, and the disc's middle stretched
/// between them.
void AddPill(engine::DrawList& list, engine::Vec2 centre, float reach, float radius,
             engine::Color color, const engine::Rect& clip);

/// A line from the host itself, shown over the scene for a moment as a phone's system would.
class Notice {
public:
    void Show(std::string text);
    void Step(float seconds);
    bool IsShowing() const { return secondsLeft_ > 0; }
    /// Adds it above the bottom edge, or as near there as it can be without covering any of
    /// `controls`, which are in window pixels. Once placed it stays while it covers none.
    void Draw(engine::Fonts& fonts, engine::DrawList& list,
              const std::vector<engine::Rect>& controls);

private:
    std::string text_;
    float secondsLeft_ = 0;
    /// From the middle of the bottom edge to its own, in canvas units.
    std::optional<engine::Vec2> offset_;
};

}  // namespace platform
