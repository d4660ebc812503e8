#pragma once

#include <string>

#include "engine/widgets/text.h"

namespace com::ravik::ui {

/// A text on a background, which is the `Image` of its own object.
class TextLabelView : public engine::Component {
public:
    const std::string& LabelText() const { return txtLabel->text; }
    void SetLabelText(const std::string& text) { txtLabel->text = text; }
    void SetBackGroundColor(engine::Color color);
    void SetTextColor(engine::Color color) { txtLabel->color = color; }
    void SetTextSize(int size) { txtLabel->fontSize = static_cast<float>(size); }
    void SetVisible(bool isVisible) { Object().SetActive(isVisible); }
    bool IsVisible() const { return Object().IsActiveSelf(); }

    engine::Handle<engine::Text> txtLabel;
};

}  // namespace com::ravik::ui
