#pragma once

#include "engine/widgets/selectable.h"

namespace engine {

/// A value along the width of its object's rectangle. It always lies within the range; where the
/// limits cross, the minimum holds.
class Slider : public Selectable {
public:
    float Value() const { return value_; }
    float MaxValue() const { return max_; }
    void SetValue(float value);
    void SetMinValue(float min);
    void SetMaxValue(float max);

    bool wholeNumbers = false;
    /// Optional children, whose horizontal anchors follow the value. A press anywhere on the
    /// handle, also where it stands out past the ends, drags it from where it was taken.
    Handle<GameObject> fill;
    Handle<GameObject> handle;
    Event<float> onValueChanged;

private:
    class Grip;

    void Awake() override;
    void Layout() override;
    void OnPress(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    bool KeepsDrag() const override { return true; }
    void Take(Vec2 position);
    float Share() const;

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    /// From the pointer to the middle of the handle, in the object's units.
    float grabOffset_ = 0;
};

}  // namespace engine
