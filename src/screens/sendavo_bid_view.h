#pragma once

#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/base_popup_view.h"

namespace com::ravik::cardgames::sendavo::views {

/// The user's bid: a slider with two step buttons, and Bid and Pass, which close it.
class BidView : public ui::BasePopupView {
public:
    /// The slider's minimum; `minValue` stays.
    void SetMinValue(int lowestBid) { slider->SetMinValue(static_cast<float>(lowestBid)); }
    using BasePopupView::Open;
    void Open(bool isResetToMin);
    int GetValue() const { return static_cast<int>(slider->Value()); }
    void OnClickInc();
    void OnClickDec();
    void OnSliderValueChanged(float value);
    void OnClickBid() { Hide(true); }
    void OnClickPass() { Hide(true); }
    void Hide(bool isAnimate);
    void OnCompleteHide() { Object().SetActive(false); }

    void SetMaxValue(int highestBid) { slider->SetMaxValue(static_cast<float>(highestBid)); }
    void Open(int value);

    /// It may be absent while the pop-up is never opened.
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Button> btnInc;
    engine::Handle<engine::Button> btnDec;
    engine::Handle<engine::Button> btnBid;
    engine::Handle<engine::Button> btnPass;
    engine::Handle<engine::Text> txtValue;
    int minValue = 0;
    int maxValue = 0;
    bool isHideOnStart = true;

private:
    void Start() override;
};

}  // namespace com::ravik::cardgames::sendavo::views
