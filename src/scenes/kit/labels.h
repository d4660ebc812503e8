/*
 * Declares the kit's text styles and the functions that use them, so that scenes share sizes,
 * colours and weights.
 */
#pragma once

#include <string>

#include "engine/widgets/text.h"
#include "scenes/kit/layout.h"
#include "scenes/theme.h"
#include "ui/text_label_view.h"

namespace scenes {

// The defaults let a caller name just the fields that differ. Designated initialisers must follow
// the order of declaration, so moving a field breaks callers that name several.
struct TextStyle {
    float size = theme::kBodyText;
    Color color = theme::kPaper;
    engine::FontWeight weight = engine::FontWeight::SemiBold;
    engine::Text::Align align = engine::Text::Align::Center;
    // Labels are often placed by a centre alone, with a size of zero, and rely on Show to be seen
    // whole. Wrapping needs a placement with a width, as the lobby's rating message has.
    engine::Text::Overflow overflow = engine::Text::Overflow::Show;
};

/// The heading of a pop-up.
inline constexpr TextStyle kTitleStyle{
    .size = theme::kTitleText, .color = theme::kGold, .weight = engine::FontWeight::Bold};
/// Sentences, wrapped to the label's width.
inline constexpr TextStyle kProseStyle{.weight = engine::FontWeight::Regular,
                                       .overflow = engine::Text::Overflow::Wrap};
inline constexpr TextStyle kCaptionStyle{.size = theme::kSmallText, .color = theme::kQuiet};

engine::Text& AddLabel(GameObject& parent, std::string name, const Placement& placement,
                       std::string text, const TextStyle& style = {});

/// A text on a rounded plate. It starts hidden.
com::ravik::ui::TextLabelView& AddTextPlate(GameObject& parent, std::string name,
                                            const Placement& placement, Color plate, float radius,
                                            const TextStyle& style);

}  // namespace scenes
