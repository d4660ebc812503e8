#pragma once

#include <vector>

#include "engine/widgets/toggle.h"
#include "ui/base_popup_view.h"

namespace com::ravik::cardgames::screens {

/// The user's call in a 13-card game: a toggle for each call, a hint and the call button, which
/// closes it.
class CallPopup : public ui::BasePopupView {
public:
    /// Opens with that call chosen, or the nearest that there is.
    void Show(int value);
    /// The first call that is chosen; with none, the lowest.
    int GetValue() const;
    void OnClickHint() { Choose(hintValue); }
    void OnClickBid() { CloseImmediate(); }
    void Hide(bool isAnimate);

    void Show(bool isResetToMin);
    void Show() { Open(); }
    void OnCompleteHide() { Object().SetActive(false); }

    engine::Handle<engine::Button> btnBid;
    engine::Handle<engine::Button> btnHint;
    int minValue = 0;
    int maxValue = 0;
    /// Set it before `Show`.
    int hintValue = 0;
    float showTime = 0.5F;
    float hideTime = 0.25F;
    bool isHideOnStart = true;
    /// From `minValue` up, each with a `Text` below it.
    std::vector<engine::Handle<engine::Toggle>> toggles;

private:
    void Start() override;

    void Choose(int call);
};

}  // namespace com::ravik::cardgames::screens

namespace com::ravik::cardgames::vornel::views {
using BidView = screens::CallPopup;
}

namespace com::ravik::cardgames::ostrane::views {
using BidView = screens::CallPopup;
}
