/*
 * Tests the ways a player names a bid: the pop-up with one toggle for each call, the pop-up with a
 * slider, and the bubbles and badges that show what was bid. Most tests open a pop-up directly and
 * work it by taps and drags, without a game. Two start a real game, one to see the user's own call
 * on the table and one to compare the prompt with the game record over many turns.
 */
#include <fmt/core.h>

#include <gmock/gmock.h>

#include <set>

#include "engine/draw/draw_list.h"
#include "engine/widgets/canvas.h"
#include "screens/at_table.h"

namespace screens_test {
namespace {

using testing::ElementsAre;

// Returns each toggle that is on and not just the first, so a pop-up with none or two chosen is
// caught. Call 1 is toggle 0.
std::vector<int> ChosenCalls(const cardgames::screens::CallPopup& popup) {
    std::vector<int> calls;
    for (int call = 1; call <= 13; ++call) {
        if (popup.toggles.at(call - 1)->IsOn()) calls.push_back(call);
    }
    return calls;
}

TEST(CallPopup, HoldsOneCallWithinItsRange) {
    AtTable app{Game::Ostrane};
    auto& popup = *app.Find<CallingScreen>().bidView;
    EXPECT_FALSE(popup.IsVisible());
    // Values outside 1 to 13 are pulled to the nearer end: 0 becomes 1 and 20 becomes 13.
    popup.Show(0);
    EXPECT_THAT(ChosenCalls(popup), ElementsAre(1));
    popup.Show(20);
    EXPECT_THAT(ChosenCalls(popup), ElementsAre(13));

    popup.hintValue = 4;
    app.TapWhenReady("Hint");
    EXPECT_THAT(ChosenCalls(popup), ElementsAre(4));
    app.Tap("Call 9");
    // A second tap on the chosen call must leave it chosen and not clear it.
    app.Tap("Call 9");
    EXPECT_THAT(ChosenCalls(popup), ElementsAre(9));
    EXPECT_EQ(popup.GetValue(), 9);

    // Toggle 8 is call 9, the only one on. With none left on, the value falls back to 1.
    popup.toggles.at(8)->SetIsOn(false);
    EXPECT_EQ(popup.GetValue(), 1);
}

TEST(CallPopup, TheUsersCallShowsThoughTheUsersBadgeDoesNot) {
    AtTable app{Game::Ostrane};
    app.Tap("New Game");
    app.TapWhenReady("Call 12");
    app.Tap("Call");
    app.Wait(1);

    const auto& badge = app.Find<TableScreen>().BadgeOf(app.table.Record(), 0);
    EXPECT_FALSE(app.IsShown("Call"));
    EXPECT_FALSE(badge.IsActive());
    EXPECT_TRUE(badge.tlRoundRect->Object().IsActiveInHierarchy());
    // The call of 12 is the second number of the label.
    EXPECT_EQ(badge.tlRoundRect->LabelText(), "0/12");
}

TEST(BidPopup, StepsAndSlidesBetweenTheLowestBidAnd28) {
    AtTable app{Game::Sendavo};
    auto& popup = *app.Find<SendavoScreen>().bidView;
    // Refers to the live text, so each check below reads what the pop-up shows at that moment.
    const std::string& shown = popup.txtValue->text;
    popup.SetMinValue(18);
    popup.Open(true);
    // The pop-up opens at its lowest bid, 18, so bidding less changes nothing.
    app.TapWhenReady("Bid less");
    EXPECT_EQ(shown, "18");
    app.Tap("Bid more");
    EXPECT_EQ(shown, "19");

    const engine::Vec2 middle = app.ScreenPoint(popup.slider->Object());
    // The track runs from 18 to 28, so its middle is 23, and a tap slightly to the right still
    // rounds to 23.
    app.TapAt(middle + engine::Vec2{3, 0});
    EXPECT_EQ(shown, "23");
    // Ends far beyond the track, which must stop at 28 and not run past it.
    app.Drag(middle, middle + engine::Vec2{600, 0});
    EXPECT_EQ(shown, "28");
    EXPECT_FALSE(app.CanTap("Bid more"));

    popup.SetMinValue(16);
    popup.Open(true);
    EXPECT_EQ(shown, "16");
    // The button was out of use at 28 and must work again once the pop-up reopens at 16.
    EXPECT_TRUE(popup.btnInc->interactable);
}

TEST(BidPopup, TheKnobIsDraggedFromWhereverItIsTakenAtEitherEndOfTheTrack) {
    AtTable app{Game::Sendavo};
    auto& popup = *app.Find<SendavoScreen>().bidView;
    popup.SetMinValue(16);
    popup.Open(true);
    app.WaitForControl("Bid");
    engine::Slider& slider = *popup.slider;
    engine::GameObject& knob = *slider.handle;
    const auto knobAt = [&](float value) {
        slider.SetValue(value);
        // As the window would, which lays the knob out.
        engine::DrawList picture;
        app.GetRuntime().Draw(picture);
        return app.ScreenPoint(knob);
    };
    // From 16 to 28 there are 12 bids, so this is the distance on screen between one bid and the
    // next.
    const float step = (knobAt(28).x - knobAt(16).x) / 12;
    // Of the disc that shows.
    const float radius = knob.Find("Knob")->Size().x / 2 *
                         engine::Canvas::PixelsPerUnit(app.GetRuntime().MainCamera().screenSize);

    struct Case {
        float value;
        /// Where the knob is taken, from its middle, in radii.
        float grip;
        float steps;
        float after;
    };
    // Past the ends of the track a part of the knob stands out, and at the lowest bid its middle
    // lies on the very end.
    for (const Case each : {Case{16, 0, 3, 19}, Case{16, -0.8F, 3, 19}, Case{28, 0.8F, -3, 25},
                            Case{28, 0, -12, 16}, Case{22, 0.8F, 0, 22}, Case{22, -0.8F, 2, 24}}) {
        SCOPED_TRACE(testing::Message() << each.value << " taken at " << each.grip);
        // The drag starts where the knob is gripped and not at its middle. With 22 gripped 0.8 of
        // a radius to the right and moved by 0 steps, the value must stay 22, so the grip itself
        // may not shift the knob.
        const engine::Vec2 taken = knobAt(each.value) + engine::Vec2{each.grip * radius, 0};
        app.Drag(taken, taken + engine::Vec2{each.steps * step, 0});
        EXPECT_EQ(slider.Value(), each.after);
    }
    EXPECT_EQ(popup.txtValue->text, "24");
}

TEST(BidPopup, SaysWhoBidWhatAndWhetherMatchingIsEnough) {
    AtTable app{Game::Sendavo};
    const auto& screen = app.Find<SendavoScreen>();
    const std::string& prompt =
        screen.bidView->Object().Find("Title")->GetComponent<engine::Text>()->text;
    std::set<std::string> choicesSeen;
    app.Tap("New Game");
    // Each turn ends at the user's bid or at the end of a game, where a new one is started. Many
    // turns are needed to meet both kinds of prompt.
    for (int turn = 0; turn < 60; ++turn) {
        app.user.PlayUntil([&] { return app.IsShown("Bid") || app.IsShown("Play Again"); });
        if (app.IsShown("Play Again")) {
            app.TapWhenReady("Play Again");
            continue;
        }
        const auto& game = *app.table.SendavoRecord();
        // Read before the pop-up is touched, while it still stands at the lowest bid allowed. If
        // that is above the highest bid so far, the user has to raise. If the two are equal,
        // matching is enough: with both at 18 the prompt offers "match, raise or pass".
        const int lowest = screen.bidView->GetValue();
        const std::string highest = std::to_string(game.currentMaxBidValue);
        const std::string choices =
            lowest > game.currentMaxBidValue ? "raise or pass" : "match, raise or pass";
        // The seat is held at 0 or above, so a negative number for "nobody yet" never reaches the
        // name lookup.
        const std::string name =
            game.GetDisplayNameFromUserPresp(std::max(game.currentMaxBiddedPlayerNo, 0));
        EXPECT_EQ(prompt,
                  lowest == 16 ? "Your bid" : fmt::format("{} bid {}: {}", name, highest, choices));
        if (lowest > 16) choicesSeen.insert(choices);
        // Bids while the lowest bid is under 19, which keeps the bidding going, and passes from
        // there on.
        app.TapWhenReady(lowest < 19 ? "Bid" : "Pass");
        app.Wait(0.3F);
    }
    // Both wordings must have come up, or the comparison above would have proved too little.
    EXPECT_EQ(choicesSeen.size(), 2);
}

TEST(BidBubble, TellsAPassFromABidAndShowsNoneForTheUser) {
    AtTable app{Game::Sendavo};
    auto& screen = app.Find<SendavoScreen>();
    const auto bubbleAfter = [&](int seat, int bid) {
        // Calls the screen's handler directly, so no bidding has to be played. A bid of 0 stands
        // for a pass, and a hidden bubble is returned as empty text with size 0, which is what
        // seat 0, the user, must give.
        screen.OnParticipantTookBid(app.table.Record(), seat, bid);
        const auto& bubble = *screen.BadgeOf(app.table.Record(), seat).tlCircle;
        if (!bubble.IsVisible()) return std::pair<std::string, float>{};
        return std::pair{bubble.LabelText(), bubble.txtLabel->fontSize};
    };
    EXPECT_THAT(bubbleAfter(1, 17), testing::Pair("17", 70));
    EXPECT_THAT(bubbleAfter(1, 0), testing::Pair("Pass", 40));
    EXPECT_THAT(bubbleAfter(0, 17), testing::Pair("", 0));
}

}  // namespace
}  // namespace screens_test
