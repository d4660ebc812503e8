#pragma once

#include <string>

#include "engine/widgets/selectable.h"
#include "engine/widgets/text.h"

namespace engine {

/// One line of typed text. A tap gives it the keyboard, and a press elsewhere takes it away.
class InputField : public Selectable {
public:
    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text);

    /// Shows the text and the caret.
    Handle<Text> label;
    /// Optional; active while the field is empty and does not have the keyboard.
    Handle<GameObject> placeholder;
    Event<const std::string&> onValueChanged;
    /// The Enter key.
    Event<> onSubmit;

private:
    friend class PointerRouter;

    void Layout() override;
    void Affect(WidgetState& state) const override;
    bool KeepsDrag() const override { return true; }

    std::string text_;
    bool hasKeyboard_ = false;
};

}  // namespace engine
