/*
 * Runs the bid pop-up around its slider, which holds the current value. The step buttons only move
 * the slider, and its change event then updates the number and the buttons.
 */
#include "screens/sendavo_bid_view.h"

#include <fmt/core.h>

#include <algorithm>

namespace com::ravik::cardgames::sendavo::views {

void BidView::Start() {
    if (slider) {
        // The range is set before the handler is added, so these changes do not reach it; the text
        // is therefore written by hand below.
        SetMaxValue(maxValue);
        SetMinValue(minValue);
        slider->onValueChanged.Add(*this, [this](float value) { OnSliderValueChanged(value); });
    }
    btnInc->onClick.Add(*this, [this] { OnClickInc(); });
    btnDec->onClick.Add(*this, [this] { OnClickDec(); });
    btnBid->onClick.Add(*this, [this] { OnClickBid(); });
    btnPass->onClick.Add(*this, [this] { OnClickPass(); });
    txtValue->text = std::to_string(minValue);
    if (isHideOnStart) Object().SetActive(false);
}

void BidView::Open(bool isResetToMin) {
    // With false, the slider keeps the value it had.
    if (isResetToMin) slider->SetValue(static_cast<float>(minValue));
    Open();
}

void BidView::Open(int value) {
    // The limits are the fields, not the slider's current range. With fields 16 and 28, a value of
    // 30 opens at 28. The minimum must not exceed the maximum, as std::clamp requires.
    slider->SetValue(static_cast<float>(std::clamp(value, minValue, maxValue)));
    Open();
}

// The slider keeps its value within its range.
void BidView::OnClickInc() { slider->SetValue(slider->Value() + 1); }
void BidView::OnClickDec() { slider->SetValue(slider->Value() - 1); }

void BidView::OnSliderValueChanged(float value) {
    txtValue->text = fmt::format("{}", value);
    btnDec->interactable = value > 0;
    btnInc->interactable = value < slider->MaxValue();
}

void BidView::Hide(bool isAnimate) {
    if (isAnimate) {
        // The object stays active until the closing ends; switching it off earlier would cut the
        // animation.
        Close([this] { OnCompleteHide(); });
    } else {
        OnCompleteHide();
    }
}

}  // namespace com::ravik::cardgames::sendavo::views
