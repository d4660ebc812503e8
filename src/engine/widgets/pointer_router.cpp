/*
 * Turns pointer and key input into calls on controls, scroll views and the field that has the
 * keyboard. `Press` picks a control and perhaps the scroll view around it; once a drag passes the
 * threshold the view takes over and the control loses its press. `Release` clicks only if the
 * pressed control is again the one hit. `RefreshLooks` derives the hover and press looks from the
 * last pointer position.
 */
#include "engine/widgets/pointer_router.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>
#include <utility>

#include "engine/base/utf8.h"
#include "engine/runtime.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_rect.h"

namespace engine {
namespace {

/// In canvas units: a press that strays further in a scroll view is a drag and no longer a tap.
constexpr float kDragThreshold = 16;

// Gives null for no widget, no view around it, or a view the user may not scroll; no further view
// is tried.
ScrollRect* ScrollViewAround(const Widget* widget) {
    auto* view = widget ? widget->Object().GetComponentInParents<ScrollRect>() : nullptr;
    return view && view->isUserScrollable ? view : nullptr;
}

}  // namespace

PointerRouter::Hit PointerRouter::HitTest(Vec2 position) const {
    Hit hit;
    const auto test = [&](Widget& widget, const WidgetState& state) {
        // The clip is tested in screen space, the rectangle in the widget's own, so turned and
        // scaled widgets are hit where they appear.
        if (!widget.CatchesPointer() || !state.blocksPointer || !state.clip.Contains(position) ||
            !widget.Object().LocalRect().Contains(state.toScreen.Invert(position))) {
            return;
        }
        auto* control = widget.Object().GetComponent<Selectable>();
        // Canvases are visited back to front, so the last match is the topmost. It replaces the
        // hit even without a usable control, so a panel shields the buttons beneath it.
        hit = {&widget, control && control->interactable && state.takesPresses ? control : nullptr};
    };
    for (Canvas* canvas : Canvas::InDrawingOrder(runtime_)) {
        if (canvas->sortingOrder >= 0) canvas->Visit(Canvas::Pass::Pointer, test);
    }
    return hit;
}

std::vector<Rect> PointerRouter::ControlBounds() const {
    std::vector<Rect> bounds;
    const auto add = [&](Widget& widget, const WidgetState& state) {
        const auto* control = dynamic_cast<const Selectable*>(&widget);
        if (!control || !control->showsState || !state.blocksPointer) return;
        const Rect local = widget.Object().LocalRect();
        // Starts inside out so that the first corner sets both ends. All four corners are needed
        // because the widget may be turned.
        Rect rect{Vec2{INFINITY}, Vec2{-INFINITY}};
        for (const Vec2 corner : {local.min, local.max, Vec2{local.min.x, local.max.y},
                                  Vec2{local.max.x, local.min.y}}) {
            rect.min = glm::min(rect.min, state.toScreen(corner));
            rect.max = glm::max(rect.max, state.toScreen(corner));
        }
        rect.min = glm::max(rect.min, state.clip.min);
        rect.max = glm::min(rect.max, state.clip.max);
        // A control that is clipped away entirely has no area left and is not reported.
        if (rect.min.x < rect.max.x && rect.min.y < rect.max.y) bounds.push_back(rect);
    };
    for (Canvas* canvas : Canvas::InDrawingOrder(runtime_)) {
        if (canvas->sortingOrder >= 0) canvas->Visit(Canvas::Pass::Pointer, add);
    }
    return bounds;
}

bool PointerRouter::WantsText() const {
    return typedInto_ && typedInto_->Object().IsActiveInHierarchy();
}

void PointerRouter::Press(Vec2 position) {
    const Hit hit = HitTest(position);
    pointer_ = pressPosition_ = position;
    isHeld_ = true;
    isScrolling_ = false;
    pressed_ = hit.control;
    // A control that keeps its drag, such as an input field, shuts out the scroll view around it.
    scrolled_ = hit.control && hit.control->KeepsDrag() ? nullptr : ScrollViewAround(hit.widget);
    // A press on anything but an input field passes null here, which takes the keyboard away.
    GiveKeyboardTo(dynamic_cast<InputField*>(hit.control));
    if (pressed_) pressed_->OnPress(position);
}

void PointerRouter::Move(Vec2 position) {
    // The first move after `Cancel` has no earlier position, so it counts as one of no length.
    const Vec2 previous = std::exchange(pointer_, position).value_or(position);
    if (!isHeld_) return;
    if (scrolled_) {
        // In a 960 x 540 window a unit is half a pixel, so the threshold is 8 pixels.
        const float threshold =
            kDragThreshold * Canvas::PixelsPerUnit(runtime_.MainCamera().screenSize);
        if (isScrolling_) {
            scrolled_->Drag(previous, position);
        } else if (glm::distance(position, pressPosition_) > threshold) {
            isScrolling_ = true;
            pressed_ = nullptr;
            // Dragging from where the press began makes up for the distance spent reaching the
            // threshold.
            scrolled_->Drag(pressPosition_, position);
        }
    }
    if (pressed_ && pressed_->Object().IsActiveInHierarchy()) pressed_->OnDrag(position);
}

void PointerRouter::Release(Vec2 position) {
    // Moving first lets a release that jumps past the threshold turn into a scroll, which drops
    // the click.
    Move(position);
    isHeld_ = false;
    const Handle<Selectable> pressed = std::exchange(pressed_, nullptr);
    if (pressed && HitTest(position).control == pressed.Get()) pressed->OnClick();
}

// Ends the press without a click. The keyboard stays where it is.
void PointerRouter::Cancel() {
    pointer_.reset();
    isHeld_ = false;
    pressed_ = nullptr;
}

void PointerRouter::Wheel(Vec2 position, Vec2 notches) {
    if (ScrollRect* view = ScrollViewAround(HitTest(position).widget)) view->Wheel(notches);
}

void PointerRouter::Type(const InputEvent& key) {
    if (!WantsText()) return;
    if (key.type == InputEvent::Type::Enter) return typedInto_->onSubmit.Raise();
    std::string text = typedInto_->GetText() + key.text;
    if (key.type == InputEvent::Type::Backspace) DropLastCharacter(text);
    typedInto_->SetText(text);
}

void PointerRouter::RefreshLooks() {
    // Clearing the last one first keeps at most one control lit.
    if (lit_) lit_->isHovered_ = lit_->isPressed_ = false;
    lit_ = pointer_ ? HitTest(*pointer_).control : nullptr;
    // A control that keeps its drag stays lit when the pointer strays off it.
    if (pressed_ && pressed_->KeepsDrag()) lit_ = pressed_;
    if (!lit_) return;
    lit_->isHovered_ = !isHeld_;
    lit_->isPressed_ = lit_ == pressed_;
}

void PointerRouter::GiveKeyboardTo(InputField* field) {
    // The old field is cleared before the new one is set, since both may be the same field.
    if (typedInto_) typedInto_->hasKeyboard_ = false;
    typedInto_ = field;
    if (field) field->hasKeyboard_ = true;
}

}  // namespace engine
