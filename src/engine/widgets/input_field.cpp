#include "engine/widgets/input_field.h"

namespace engine {

void InputField::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    onValueChanged.Raise(text_);
}

void InputField::Layout() {
    if (placeholder) placeholder->SetActive(text_.empty() && !hasKeyboard_);
    if (!label) return;
    label->text = hasKeyboard_ ? text_ + "|" : text_;
    // A text that is too long shows its end, where the typing goes on.
    const bool isTooLong = label->PreferredSize().x > label->Object().Size().x;
    label->align = isTooLong ? Text::Align::Right : Text::Align::Left;
}

void InputField::Affect(WidgetState& state) const { state.ClipTo(Object().LocalRect()); }

}  // namespace engine
