#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetValue(float value) {
    if (wholeNumbers) value = std::round(value);
    value = std::max(min_, std::min(max_, value));
    if (value == value_) return;
    value_ = value;
    onValueChanged.Raise(value);
}

void Slider::SetMinValue(float min) {
    min_ = min;
    SetValue(value_);
}

void Slider::SetMaxValue(float max) {
    max_ = max;
    SetValue(value_);
}

void Slider::Layout() {
    const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 1;
    if (fill) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = share;
    }
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::OnDrag(Vec2 position) {
    const Rect rect = Object().LocalRect();
    if (rect.Size().x <= 0) return;
    SetValue(min_ + (max_ - min_) * (ScreenToLocal(position).x - rect.min.x) / rect.Size().x);
}

}  // namespace engine
