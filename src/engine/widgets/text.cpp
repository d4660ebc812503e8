/*
 * Breaks a string into lines and adds a draw item for each one that can be seen. Layout and Paint
 * get their measures from PreferredSize, which first has BreakLines bring lines_ and widestEms_ up
 * to date. Those are kept until the text, the weight or the wrap width changes. Widths are in ems,
 * so without wrapping a new font size needs no new break.
 */
#include "engine/widgets/text.h"

#include <algorithm>
#include <string_view>

#include "engine/base/utf8.h"
#include "engine/draw/draw_list.h"
#include "engine/runtime.h"

namespace engine {
namespace {

/// How many bytes go on the first line: whole words, or as much of the first word as fits.
std::size_t FirstLineLength(std::string_view text, const std::function<bool(std::size_t)>& fits) {
    if (fits(text.size())) return text.size();
    std::size_t length = 0;
    // Tries the end of each word in turn. With room for 8 letters of equal width, "one two three"
    // gives 3 and then 7. Starting at 1 passes over a leading space, which would end an empty
    // word.
    for (std::size_t end = text.find(' ', 1); end != std::string_view::npos && fits(end);
         end = text.find(' ', end + 1)) {
        length = end;
    }
    if (length > 0) return length;
    for (std::size_t end = 1; end <= text.size(); ++end) {
        // Tries a length only where a whole character ends, so that no UTF-8 sequence is split.
        // The first character is taken even if it is too wide; otherwise BreakLines would never
        // get past it.
        if (end < text.size() && IsUtf8Continuation(text[end])) continue;
        if (length > 0 && !fits(end)) break;
        length = end;
    }
    return length;
}

}  // namespace

Vec2 Text::PreferredSize() {
    BreakLines();
    return Vec2{widestEms_, static_cast<float>(lines_.size()) * lineSpacing} * fontSize;
}

void Text::Layout() {
    if (fitsHeight) Object().SetHeight(PreferredSize().y);
}

void Text::Paint(const WidgetState& state, DrawList& list) {
    if (text.empty() || color.a * state.alpha <= 0) return;
    const Rect rect = Object().LocalRect();
    const Vec2 preferred = PreferredSize();
    const bool isShrunk = overflow == Overflow::Shrink && preferred.x > rect.Size().x;
    // Text 300 wide in a rectangle 200 wide is drawn at two thirds of its size.
    const float shrink = isShrunk ? rect.Size().x / preferred.x : 1;
    if (shrink <= 0) return;

    // Uses the order of the enum: Left, Center and Right become 0, 0.5 and 1.
    const float across = static_cast<float>(align) / 2;
    const float down = static_cast<float>(verticalAlign) / 2;
    const float lineHeight = fontSize * shrink * lineSpacing;
    Vec2 anchor{rect.min.x + rect.Size().x * across,
                rect.max.y - (rect.Size().y - preferred.y * shrink) * down - lineHeight / 2};

    Vec2 stretch = state.toScreen.Stretch() / list.pixelsPerUnit;
    constexpr float kRoundingError = 1e-3F;
    if (std::abs(stretch.x - 1) + std::abs(stretch.y - 1) < kRoundingError) stretch = Vec2{1};
    const float size = fontSize * shrink * list.pixelsPerUnit;

    for (const std::string& line : lines_) {
        const Vec2 point = state.toScreen(anchor);
        // Moves on before the line can be skipped, so that empty and cut lines still take up their
        // height.
        anchor.y -= lineHeight;
        const float reach = size * stretch.y;
        const bool isCut = point.y + reach < state.clip.min.y || point.y - reach > state.clip.max.y;
        if (line.empty() || isCut) continue;
        list.items.emplace_back(
            DrawText{line, weight, size, stretch, point, across, state.Shade(color), state.clip});
    }
}

void Text::BreakLines() {
    // 0 stands for no limit, so a wrapping text whose rectangle has no width breaks only at '\n'.
    const float wrapEms = overflow == Overflow::Wrap ? Object().Size().x / fontSize : 0;
    if (shape_.text == text && shape_.weight == weight && shape_.wrapEms == wrapEms) return;
    shape_ = {text, weight, wrapEms};
    lines_.clear();
    widestEms_ = 0;

    Fonts& fonts = GetRuntime().ports.fonts;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view paragraph = rest.substr(0, rest.find('\n'));
        const std::size_t length = FirstLineLength(paragraph, [&](std::size_t end) {
            return wrapEms <= 0 || fonts.Width(paragraph.substr(0, end), weight) <= wrapEms;
        });
        const std::string& line = lines_.emplace_back(rest.substr(0, length));
        widestEms_ = std::max(widestEms_, fonts.Width(line, weight));
        rest.remove_prefix(length);
        // Drops the one separator at which the line ended. After a break inside a word there is
        // none. "a\n\nb" gives three lines, the middle one empty, while a single '\n' at the very
        // end adds no line.
        if (rest.starts_with('\n') || rest.starts_with(' ')) rest.remove_prefix(1);
    }
}

}  // namespace engine
