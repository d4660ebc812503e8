#pragma once

#include <string>
#include <vector>

#include "engine/ports/fonts.h"
#include "engine/widgets/widget.h"

namespace engine {

/// UTF-8 text in its object's rectangle. It breaks at each '\n', and never catches the pointer.
class Text : public Widget {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle };
    /// What becomes of a line that is wider than the rectangle.
    enum class Overflow { Show, Wrap, Shrink };

    explicit Text(std::string content = {}) : text(std::move(content)) {}

    /// The width of the longest line and the height of all lines, in canvas units.
    Vec2 PreferredSize();

    std::string text;
    /// The em, in canvas units.
    float fontSize = 32;
    FontWeight weight = FontWeight::Regular;
    Color color;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    Overflow overflow = Overflow::Show;
    /// From one line to the next, in ems.
    float lineSpacing = 1.3F;
    /// Makes the object as tall as the text, as the content of a scroll view needs.
    bool fitsHeight = false;

private:
    /// All that the breaking into lines depends on.
    struct Shape {
        std::string text;
        FontWeight weight = FontWeight::Regular;
        float wrapEms = 0;
    };

    void Layout() override;
    void Paint(const WidgetState& state, DrawList& list) override;
    void BreakLines();

    Shape shape_;
    std::vector<std::string> lines_;
    float widestEms_ = 0;
};

}  // namespace engine
