/*
 * Builds the pop-up in which the user picks a call from 1 to 13 and confirms it or asks for a
 * hint. The calls are toggles in two centred rows under one toggle group, and each repaints itself
 * when it is switched. The finished component gets its range, toggles and buttons here; what a
 * chosen call leads to is not decided here.
 */
#include <string>

#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/popups.h"
#include "scenes/kit/shapes.h"
#include "scenes/table/calling/pieces.h"
#include "ui/ui_animator.h"

namespace scenes {
namespace {

using com::ravik::cardgames::screens::CallPopup;

constexpr int kLowestCall = 1;
constexpr int kHighestCall = 13;
constexpr int kCallsInFirstRow = 7;
constexpr float kStep = 108;

// Centres each row on x = 0 by measuring a call from the middle of its row. In the first row, 1 to
// 7, call 1 gives 108 * (2 - 8) / 2 = -324 and call 4 gives 0. In the second, 8 to 13, call 8
// gives 108 * (16 - 21) / 2 = -270.
Vec2 SpotOf(int call) {
    const bool isInFirstRow = call <= kCallsInFirstRow;
    const int first = isInFirstRow ? kLowestCall : kCallsInFirstRow + 1;
    const int last = isInFirstRow ? kCallsInFirstRow : kHighestCall;
    return {kStep * static_cast<float>(2 * call - first - last) / 2, isInFirstRow ? 84 : -20};
}

engine::Toggle& AddCallToggle(GameObject& frame, int call, TableScreen& screen) {
    engine::Image& disc = AddImage(frame, "Call " + std::to_string(call),
                                   Centered(SpotOf(call), Vec2{theme::kTapSize}),
                                   art::Disc(theme::kTapSize / 2), theme::kRaised);
    engine::Text& number = AddLabel(disc.Object(), "Label", Placement::Fill(), {},
                                    {.size = 44, .weight = engine::FontWeight::Bold});
    auto& toggle = disc.Object().AddComponent<engine::Toggle>();
    // The listener holds plain references to the disc and its number, so both have to live as long
    // as it can be called.
    toggle.onValueChanged.Add(number, [&disc, &number](bool isOn) {
        disc.color = isOn ? theme::kPaper : theme::kRaised;
        number.color = isOn ? theme::kInk : theme::kPaper;
    });
    toggle.onClick.Add(screen, [&screen] { screen.PlayUISound(); });
    return toggle;
}

}  // namespace

CallPopup& AddCallPopup(const Table& table) {
    GameObject& frame = AddPopupFrame(table.middle, "Call pop-up", Centered({0, 0}, {824, 456}));
    // Every round asks the user for a call.
    frame.readsAheadWhileHidden = true;
    auto& popup = frame.AddComponent<CallPopup>();
    popup.animator = AddPopupAnimator(frame);
    popup.minValue = kLowestCall;
    popup.maxValue = kHighestCall;
    AddLabel(frame, "Title", Centered({0, 178}), "How many tricks will you take?",
             {.size = theme::kButtonText, .color = theme::kQuiet});

    frame.AddComponent<engine::ToggleGroup>();
    for (int call = kLowestCall; call <= kHighestCall; ++call) {
        // The toggles are stored in rising order from 1, so call n is at index n - kLowestCall:
        // call 5 is at index 4.
        popup.toggles.emplace_back(AddCallToggle(frame, call, table.screen));
    }
    popup.btnHint = AddMenuButton(frame, "Hint", Centered({-160, -146}, theme::kButtonSize),
                                  art::Icon::Hint, "Hint");
    popup.btnBid = AddTextButton(frame, "Call", Centered({160, -146}, theme::kButtonSize), "Call",
                                 ButtonStyle::Primary);
    return popup;
}

}  // namespace scenes
