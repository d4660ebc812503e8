#pragma once

#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/widgets/widget.h"

namespace engine {

class InputField;
class ScrollRect;
class Selectable;

/// Brings the pointer and the keyboard to the widgets. Positions are window pixels.
class PointerRouter final : public InputReceiver {
public:
    struct Hit {
        /// The topmost widget that catches the pointer, or null.
        Widget* widget = nullptr;
        /// The control on that widget's object, if it would take a press now.
        Selectable* control = nullptr;
    };

    explicit PointerRouter(Runtime& runtime) : runtime_(runtime) {}

    Hit HitTest(Vec2 position) const;
    bool IsOverWidget(Vec2 position) const override { return HitTest(position).widget != nullptr; }
    /// Where the pointer finds a control that looks like one, on the screen and within its clip.
    std::vector<Rect> ControlBounds() const;
    /// An input field has the keyboard.
    bool WantsText() const;

    void Press(Vec2 position) override;
    void Move(Vec2 position) override;
    void Release(Vec2 position) override;
    void Cancel() override;
    void Wheel(Vec2 position, Vec2 notches) override;
    void Type(const InputEvent& key) override;
    /// Works out what looks hovered and pressed; things move under a pointer that rests.
    void RefreshLooks();

private:
    void GiveKeyboardTo(InputField* field);

    Runtime& runtime_;
    std::optional<Vec2> pointer_;
    Vec2 pressPosition_{0};
    bool isHeld_ = false;
    bool isScrolling_ = false;
    Handle<Selectable> pressed_;
    Handle<Selectable> lit_;
    Handle<ScrollRect> scrolled_;
    Handle<InputField> typedInto_;
};

}  // namespace engine
