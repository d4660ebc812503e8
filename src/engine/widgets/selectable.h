#pragma once

#include "engine/widgets/widget.h"

namespace engine {

/// A control. It catches the pointer over its object's rectangle, and shows hover, press and being
/// disabled on all that is drawn on and below its object.
class Selectable : public Widget {
public:
    bool interactable = true;
    /// Off for a control that should not look like one, such as a dim layer.
    bool showsState = true;

protected:
    virtual void OnPress(Vec2 /*position*/) {}
    virtual void OnDrag(Vec2 /*position*/) {}
    /// Pressed and let go over it.
    virtual void OnClick() {}
    /// Whether a drag that begins on it is its own, rather than a scroll view's around it.
    virtual bool KeepsDrag() const { return false; }
    void AffectLook(WidgetState& state) const override;

private:
    friend class PointerRouter;

    bool CatchesPointer() const override { return true; }

    bool isHovered_ = false;
    bool isPressed_ = false;
};

class Button : public Selectable {
public:
    Event<> onClick;

private:
    void OnClick() override { onClick.Raise(); }
};

}  // namespace engine
