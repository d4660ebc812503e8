#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "scenes/kit/layout.h"

namespace scenes::how_to_play {

inline constexpr Vec2 kIllustrationSize{760, 672};

/// Draws a picture around the centre of the object that it is given.
using Illustration = std::function<void(GameObject&)>;

struct ShownCard {
    enum class Look { Plain, Dimmed, Marked };

    /// Such as "10H"; or "back", or "7th" for the hidden 7th card.
    std::string name;
    Look look = Look::Plain;
    std::string caption = {};
};

struct CardRow {
    std::string heading;
    std::vector<ShownCard> cards;
};

/// What happened, and what it scores. A result that begins with a minus is shown in red.
struct ScoreLine {
    std::string event;
    std::string result;
};

/// Four cards as they lie on the table, from the user's round to the left seat's.
Illustration Trick(std::array<ShownCard, 4> cards);
Illustration Rows(CardRow upper, CardRow lower);
/// Up to six lines.
Illustration Scores(std::vector<ScoreLine> lines);

}  // namespace scenes::how_to_play
