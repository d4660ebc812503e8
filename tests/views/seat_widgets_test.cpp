/*
 * Checks the small widgets round the table one at a time: a call badge, the trump button and
 * selector, a profile card, and the fit of seats and hands to the screen. A test builds the
 * objects its widget works with, wires them into the widget's handles and then runs the rig, taps
 * a button or calls the widget directly. The screen tests share a fixture in which the seats
 * belong to a canvas and the hands do not, so positions are compared across the two.
 */
#include <gmock/gmock.h>

#include "app/ad_controller.h"
#include "app/house_network.h"
#include "engine/widgets/canvas.h"
#include "fakes/rig.h"
#include "views/adjust_view_with_resolution.h"
#include "views/participant_info_view.h"
#include "views/participant_profile_view.h"
#include "views/trump_button_view.h"
#include "views/trump_select_view.h"

namespace com::ravik::cardgames::views {
namespace {

using engine::GameObject;
using engine::Placement;
using engine::Sprite;
using engine::Vec2;

// Returns the component, not the object, so the result can go straight into a widget's handle.
template <class T>
T& Add(GameObject& parent, const std::string& name = "Child", const Placement& placement = {}) {
    return parent.AddChild(name, placement).AddComponent<T>();
}

TEST(Badge, ACallGrowsAndThenMovesAwayFromTheEdgeOfTheTable) {
    fakes::Rig rig;
    GameObject& root = rig.GetRuntime().SceneRoot();
    auto& badge = Add<ParticipantInfoView>(root);
    badge.tlDoubleRedouble = Add<ui::TextLabelView>(root);
    GameObject& label = badge.tlDoubleRedouble->Object();
    badge.tlDoubleRedouble->txtLabel = Add<engine::Text>(label);
    auto& animator = label.AddComponent<ui::UIAnimator>();
    // The durations are equal, and the times below tell the steps apart: growth takes the first
    // 0.5 seconds and the move the next 0.5.
    animator.scaleUpData = {.time = 0.5F, .to = {1, 1, 1}};
    animator.moveUpData = {.time = 0.5F, .to = {0, 100, 0}};
    animator.moveRightData = {.time = 0.5F, .to = {200, 0, 0}};

    badge.ShowDoubleCall();
    rig.Wait(0.5F);
    EXPECT_EQ(label.localScale.x, 1);
    EXPECT_EQ(label.anchoredPosition, Vec2{0});
    rig.Wait(0.6F);
    EXPECT_EQ(label.anchoredPosition, (Vec2{0, 100}));

    badge.HideDoubleRedoubleImmediate();
    EXPECT_FALSE(label.IsActiveSelf());
    badge.isTop = true;
    badge.ShowRedoubleCall();
    rig.Wait(1.1F);
    EXPECT_TRUE(label.IsActiveSelf());
    EXPECT_EQ(badge.tlDoubleRedouble->LabelText(), "Redouble");
    // Not (200, 100): nothing of the first call's upward move is left when the badge is shown
    // again.
    EXPECT_EQ(label.anchoredPosition, (Vec2{200, 0}));
}

TEST(TrumpButton, OffersAPeekOnlyWhileItIsShownAndTheTrumpIsNot) {
    fakes::Rig rig;
    engine::Handle<TrumpButtonView> trump;
    rig.Load([&](GameObject& root) {
        trump = Add<TrumpButtonView>(root);
        trump->animator = trump->Object().AddComponent<engine::Animator>();
        trump->imgFace = Add<engine::Image>(root);
        trump->imgBack = Add<engine::Image>(root);
        trump->txtTitle = Add<engine::Text>(root);
        trump->btnPeek = Add<engine::Button>(root, "Peek");
        trump->spriteTrumpTypes = {Sprite{"diamonds"}, Sprite{"clubs"}, Sprite{"none"}};
    });
    trump->isPeekable = true;
    trump->SetVisible(false);
    EXPECT_FALSE(rig.IsShown("Peek"));
    trump->SetVisible(true);
    EXPECT_TRUE(rig.IsShown("Peek"));

    // Peeking first makes the later check of isPeeking mean something: ShowTrump has to end the
    // peek.
    trump->Peek();
    trump->ShowTrump(1);
    trump->SetVisible(true);
    EXPECT_FALSE(rig.IsShown("Peek"));
    EXPECT_FALSE(trump->animator->GetBool("isPeeking"));
    EXPECT_TRUE(trump->animator->GetBool("isRevealed"));
    EXPECT_TRUE(trump->animator->GetBool("isAnimated"));
    EXPECT_EQ(trump->imgFace->sprite.Path(), "clubs");

    // The index picks from spriteTrumpTypes: 1 gave the second sprite, and -1 gives the last one,
    // "none".
    trump->ShowTrumpImmediate(-1);
    EXPECT_FALSE(trump->animator->GetBool("isAnimated"));
    EXPECT_EQ(trump->imgFace->sprite.Path(), "none");
}

TEST(TrumpSelector, EveryButtonButTheJokerClosesIt) {
    fakes::Rig rig;
    auto& selector =
        Add<TrumpSelectView>(engine::Canvas::Create(rig.GetRuntime().SceneRoot(), "Canvas"));
    // Holds pointers to the selector's own handles, so that filling them in the loop wires up the
    // selector itself.
    const std::pair<std::string, engine::Handle<engine::Button>*> buttons[] = {
        {"diamonds", &selector.trumpDiamondsButton}, {"clubs", &selector.trumpClubsButton},
        {"hearts", &selector.trumpHeartsButton},     {"spades", &selector.trumpSpadesButton},
        {"7th", &selector.trump7thButton},           {"joker", &selector.trumpJokerButton}};
    // Buttons 96 wide stand 100 apart, so a tap on one cannot land on its neighbour.
    float x = 0;
    for (const auto& [name, button] : buttons) {
        *button = Add<engine::Button>(selector.Object(), name,
                                      Placement::At(Vec2{0.5F}, {x += 100, 0}, Vec2{96}));
    }
    for (const auto& [name, button] : buttons) {
        // Opened anew for each button, since the tap before it will have closed the selector.
        selector.Open();
        rig.Tap(name);
        EXPECT_EQ(selector.IsVisible(), name == "joker") << name;
    }
}

TEST(ProfileCard, FramesAFlagByItsShape) {
    fakes::Rig rig;
    auto& card = Add<ParticipantProfileView>(rig.GetRuntime().SceneRoot());
    card.countryFagBorder = Add<engine::Image>(card.Object());
    card.countryFlag = Add<engine::Image>(card.countryFagBorder->Object());
    const struct {
        Sprite flag;
        float width;
        float borderAlpha;
    } cases[] = {{Sprite{"flags/NP"}, 64, 0}, {Sprite{"flags/ch"}, 64, 1}, {Sprite{}, 100, 1}};
    // One card serves all the cases in turn, so the second also shows that a border hidden by the
    // first comes back.
    for (const auto& shape : cases) {
        card.SetCountryFlag(shape.flag);
        EXPECT_EQ(card.countryFagBorder->Object().Size().x, shape.width);
        EXPECT_EQ(card.countryFagBorder->color.a, shape.borderAlpha);
    }
}

class ScreenFit : public testing::Test {
protected:
    ScreenFit() {
        GameObject& canvas = engine::Canvas::Create(root, "Canvas");
        fit.canvas = canvas;
        fit.topSeat = canvas.AddChild("Top", Placement::At({0.5F, 1}, {0, -150}));
        fit.bottomSeat = canvas.AddChild("Bottom", Placement::At({0.5F, 0}, {0, 150}));
        fit.topHand = Add<HandView>(root);
        fit.bottomHand = Add<HandView>(root);
    }

    fakes::Rig rig;
    GameObject& root = rig.GetRuntime().SceneRoot();
    AdjustViewWithResolution& fit = Add<AdjustViewWithResolution>(root);
};

TEST_F(ScreenFit, TheHandsFollowTheirSeatsThroughAResize) {
    rig.Step();
    // 150 canvas units are 100 pixels here, so the hands sit 100 from the top and 720 - 100 = 620
    // down.
    EXPECT_NEAR(rig.ScreenPoint(fit.topHand->Object()).y, 100, 0.01F);
    EXPECT_NEAR(rig.ScreenPoint(fit.bottomHand->Object()).y, 620, 0.01F);

    // The height stays at 720 but the canvas now has half a pixel to the unit: 150 units are 75
    // pixels, and 720 - 75 = 645.
    rig.GetRuntime().Resize({960, 720});
    rig.Step();
    EXPECT_NEAR(rig.ScreenPoint(fit.bottomHand->Object()).y, 645, 0.01F);
}

TEST_F(ScreenFit, TheBottomSeatAndTheToastClearABannerThatIsStillLoading) {
    rig.outside.device.density = 2;
    fit.gameOverToast = Add<Toast>(*fit.canvas);
    auto& adverts = Add<ad::AdController>(root);
    adverts.isAdActive = adverts.isBannerAdActive = adverts.isNetworkAEnabled = true;
    adverts.networkA = Add<HouseNetwork>(root);
    adverts.LoadBanner();
    rig.Step();
    // 100 pixels of banner are 150 units of this canvas.
    EXPECT_FLOAT_EQ(fit.bottomSeat->anchoredPosition.y, 150 + 130);
    EXPECT_FLOAT_EQ(fit.gameOverToast->bottomPosition.y, 150 + 60);
    // The hand has to be placed after the seat was raised, within the same step, or it would lag a
    // frame behind.
    EXPECT_EQ(fit.bottomHand->Object().WorldPosition(), fit.bottomSeat->WorldPosition());
}

}  // namespace
}  // namespace com::ravik::cardgames::views
