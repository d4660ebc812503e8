/*
 * Runs the call pop-up, in which a toggle's place in the list plus `minValue` is its call.
 */
#include "screens/call_popup.h"

#include <algorithm>
#include <string>

#include "engine/widgets/text.h"

namespace com::ravik::cardgames::screens {

void CallPopup::Start() {
    btnBid->onClick.Add(*this, [this] { OnClickBid(); });
    btnHint->onClick.Add(*this, [this] { OnClickHint(); });
    // The labels are written here only, so a `minValue` set after the start would leave them
    // wrong.
    int call = minValue;
    for (const auto& toggle : toggles) {
        toggle->Object().GetComponentsInChildren<engine::Text>().at(0)->text = std::to_string(call);
        ++call;
    }
    if (isHideOnStart) Object().SetActive(false);
}

void CallPopup::Show(int value) {
    Choose(std::clamp(value, minValue, maxValue));
    Open();
}

void CallPopup::Show(bool isResetToMin) {
    if (isResetToMin) Choose(minValue);
    Open();
}

// Clears every toggle first, so that `GetValue` finds just the new one. With a `minValue` of 1,
// call 4 is the toggle at index 3. Only `Show(int)` clamps its value, so `hintValue` must be in
// range already.
void CallPopup::Choose(int call) {
    for (const auto& toggle : toggles) toggle->SetIsOn(false);
    toggles.at(call - minValue)->SetIsOn(true);
}

int CallPopup::GetValue() const {
    const auto chosen = std::find_if(toggles.begin(), toggles.end(),
                                     [](const auto& toggle) { return toggle->IsOn(); });
    if (chosen == toggles.end()) return minValue;
    return minValue + static_cast<int>(chosen - toggles.begin());
}

void CallPopup::Hide(bool isAnimate) {
    if (isAnimate) {
        CloseImmediate();
    } else {
        OnCompleteHide();
    }
}

}  // namespace com::ravik::cardgames::screens
