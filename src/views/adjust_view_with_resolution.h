#pragma once

#include "ui/toast.h"
#include "views/hand_view.h"

/// Lifts the bottom of the table above a banner advert, and puts the top and bottom hands where
/// their seats are. It does so again whenever the window is resized.
class AdjustViewWithResolution : public engine::Component {
public:
    engine::Handle<com::ravik::cardgames::views::HandView> topHand;
    engine::Handle<com::ravik::cardgames::views::HandView> bottomHand;
    engine::Handle<engine::GameObject> topSeat;
    /// Anchored to the middle of the bottom edge.
    engine::Handle<engine::GameObject> bottomSeat;
    /// Optional.
    engine::Handle<Toast> gameOverToast;
    engine::Handle<engine::GameObject> canvas;

private:
    void Start() override { Adjust(); }
    void OnScreenResized() override { Adjust(); }

    void Adjust();
    void ClearBanner();
};
