/*
 * Maps a value between two limits to a place along the rectangle's width, and back. A press on the
 * track enters through OnPress, one on the handle through a Grip that passes it to Take. Either
 * one sets grabOffset_, which the OnDrag calls that follow rely on. Changes of the value go
 * through SetValue, and Layout moves the anchors to match.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {

/// Makes the handle a part of the slider to the pointer, all of it.
class Slider::Grip : public Selectable {
public:
    explicit Grip(Slider& slider) : slider_(slider) {}

private:
    void OnPress(Vec2 position) override {
        if (slider_.interactable) slider_.Take(position);
    }
    void OnDrag(Vec2 position) override {
        if (slider_.interactable) slider_.OnDrag(position);
    }
    bool KeepsDrag() const override { return true; }
    // The slider shows for it when it cannot be used.
    void AffectLook(WidgetState& state) const override {
        if (interactable) Selectable::AffectLook(state);
    }

    Slider& slider_;
};

void Slider::SetValue(float value) {
    // Rounding comes before the limits, so the limits win: with a maximum of 2.5, a value of 2.7
    // becomes 3 and then 2.5.
    if (wholeNumbers) value = std::round(value);
    value = std::max(min_, std::min(max_, value));
    // Listeners hear only of real changes, and one that sets the same value again does not start a
    // loop.
    if (value == value_) return;
    value_ = value;
    onValueChanged.Raise(value);
}

void Slider::SetMinValue(float min) {
    min_ = min;
    // Brings the present value within the new limit, which can raise onValueChanged.
    SetValue(value_);
}

void Slider::SetMaxValue(float max) {
    max_ = max;
    SetValue(value_);
}

void Slider::Awake() {
    if (handle && !handle->GetComponent<Grip>()) handle->AddComponent<Grip>(*this);
}

// An empty range counts as full, which also avoids a division by zero.
float Slider::Share() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 1; }

void Slider::Layout() {
    const float share = Share();
    if (fill) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = share;
    }
    if (handle) {
        handle->anchorMin.x = handle->anchorMax.x = share;
        if (auto* grip = handle->GetComponent<Grip>()) grip->interactable = interactable;
    }
}

// A press on the track beside the handle moves the handle there.
void Slider::OnPress(Vec2 position) {
    grabOffset_ = 0;
    OnDrag(position);
}

void Slider::Take(Vec2 position) {
    const Rect rect = Object().LocalRect();
    // With a left edge at -100, a width of 200 and a share of 0.5, a press at 8 gives an offset of
    // -8. OnDrag at the same spot then finds 100 along, so taking the handle does not move it.
    grabOffset_ = rect.min.x + Share() * rect.Size().x - ScreenToLocal(position).x;
}

void Slider::OnDrag(Vec2 position) {
    const Rect rect = Object().LocalRect();
    if (rect.Size().x <= 0) return;
    const float along = ScreenToLocal(position).x + grabOffset_ - rect.min.x;
    SetValue(min_ + (max_ - min_) * along / rect.Size().x);
}

}  // namespace engine
