/*
 * Checks the components that scale, move, fade, split and rotate interface objects, by letting the
 * rig's clock run and reading the object's state at chosen moments. The fixture makes a panel with
 * a CanvasGroup for each component, and its animators use linear transitions of one second, which
 * makes values in between easy to work out. Callbacks are counted in one shared counter, so a test
 * that passes it to several calls checks their total. Errors logged during a test make it fail at
 * tear-down.
 */
#include <gtest/gtest.h>

#include "engine/widgets/image.h"
#include "fakes/rig.h"
#include "ui/fade_in_out.h"
#include "ui/rotate.h"
#include "ui/split_animator.h"
#include "ui/ui_animator.h"

namespace com::ravik::ui {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using Type = UIAnimator::AnimationType;

// Lasts one second at an even pace, so half a second in, the value is the mean of the two ends.
TransitionData Linear(Vec3 from, Vec3 to) {
    return {1, from, to, engine::Ease::Linear, engine::Ease::Linear};
}

class Animators : public testing::Test, public fakes::Rig {
protected:
    void TearDown() override { EXPECT_TRUE(log.errors.empty()); }

    GameObject& AddPanel() {
        GameObject& object = GetRuntime().SceneRoot().AddChild("Panel");
        object.AddComponent<engine::CanvasGroup>();
        return object;
    }

    /// Every transition has ends of its own.
    UIAnimator& AddAnimator(Type type) {
        auto& animator = AddPanel().AddComponent<UIAnimator>();
        animator.SetAnimation(type);
        // Distinct ends let a reading tell which transition ran: halfway through, scaling up gives
        // 1 and scaling down 3.5.
        animator.scaleUpData = Linear(Vec3{0}, Vec3{2});
        animator.scaleDownData = Linear(Vec3{4}, Vec3{3});
        animator.moveUpData = Linear({0, 0, 0}, {0, 10, 0});
        animator.moveDownData = Linear({0, 40, 0}, {0, 20, 0});
        animator.moveLeftData = Linear({0, 0, 0}, {-10, 0, 0});
        animator.moveRightData = Linear({20, 0, 0}, {40, 0, 0});
        animator.fadeInData = Linear(Vec3{0}, Vec3{0.8F});
        animator.fadeOutData = Linear(Vec3{0.6F}, Vec3{0.2F});
        return animator;
    }

    static float Alpha(const GameObject& object) {
        return object.GetComponent<engine::CanvasGroup>()->alpha;
    }

    int completions = 0;
    engine::Action count = [this] { ++completions; };
};

TEST_F(Animators, TheWayOutIsTheOppositeTransitionAndCompletesOnceAtItsEnd) {
    using Reading = float (*)(const GameObject&);
    const Reading scale = [](const GameObject& object) { return object.localScale.x; };
    const Reading x = [](const GameObject& object) { return object.anchoredPosition.x; };
    const Reading y = [](const GameObject& object) { return object.anchoredPosition.y; };
    // The way out runs the opposite transition between that one's own ends: after ScaleUp has
    // stopped at 2, scaling down goes from 4 to 3 and passes 3.5. Fading in is the exception, as
    // it starts from the present alpha: after FadeOut it goes from 0.2 to 0.8 and passes 0.5,
    // where a start from its own 0 would give 0.4.
    const struct {
        Type type;
        Reading read;
        float endOfWayIn;
        float halfWayOut;
    } kCases[] = {
        {Type::ScaleUp, scale, 2, 3.5F},   {Type::ScaleDown, scale, 3, 1},
        {Type::MoveUp, y, 10, 30},         {Type::MoveDown, y, 20, 5},
        {Type::MoveLeft, x, -10, 30},      {Type::MoveRight, x, 40, -5},
        {Type::FadeIn, Alpha, 0.8F, 0.4F}, {Type::FadeOut, Alpha, 0.2F, 0.5F},  // from where it is
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(static_cast<int>(each.type));
        completions = 0;
        UIAnimator& animator = AddAnimator(each.type);
        animator.Animate();
        Wait(1);
        EXPECT_EQ(each.read(animator.Object()), each.endOfWayIn);

        animator.AnimateReverse(count);
        Wait(0.5F);
        EXPECT_NEAR(each.read(animator.Object()), each.halfWayOut, 1e-3);
        EXPECT_EQ(completions, 0);
        // Runs well past the half second that is left, so a second completion would be counted
        // too.
        Wait(2);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Animators, AListPlaysTogetherAndStopEndsAllButAFadeIn) {
    UIAnimator& animator = AddAnimator(Type::MoveLeft);
    // A filled list takes the place of the single type: MoveLeft would shift x, which is checked
    // to stay 0.
    animator.animations = {Type::ScaleUp, Type::MoveUp, Type::FadeIn};
    animator.Animate(count);
    Wait(1);
    EXPECT_EQ(animator.Object().anchoredPosition, Vec2{0}) << "that form plays nothing";

    animator.Animate();
    Wait(0.5F);
    animator.Stop();
    Wait(1);
    // Stopped halfway, the scale rests at 1 on its way from 0 to 2 and y at 5 on its way to 10,
    // while the fade still reaches its 0.8.
    EXPECT_NEAR(animator.Object().localScale.x, 1, 1e-3);
    EXPECT_NEAR(animator.Object().anchoredPosition.y, 5, 1e-3);
    EXPECT_EQ(animator.Object().anchoredPosition.x, 0);
    EXPECT_EQ(Alpha(animator.Object()), 0.8F);

    animator.AnimateReverse(count);
    Wait(1);
    // The counter is not reset in between, so this is the total for both calls that were given the
    // callback.
    EXPECT_EQ(completions, 3);
}

TEST_F(Animators, ANoticeWaitsThenPulsesAndWaitsAgainAfterStop) {
    auto& notice = AddPanel().AddComponent<FadeInOut>();
    for (int showing = 0; showing < 2; ++showing) {
        notice.SetValueTo(0);
        notice.FadeIn();
        float now = 0;
        // The times count from FadeIn. They fit a wait of three seconds, a fade of one, two
        // seconds in view, a fade out of one and two seconds hidden before the next pulse. The
        // second showing must give the same readings, so Stop has to bring back the first wait as
        // well.
        for (const Vec2 timeAndAlpha :
             {Vec2{2.9, 0}, {3.5, 0.5}, {4.1, 1}, {5.9, 1}, {6.5, 0.5}, {8.9, 0}, {9.5, 0.5}}) {
            // The exchange stores the new time and returns the previous one, so the wait is the
            // difference, such as 3.5 - 2.9.
            Wait(timeAndAlpha.x - std::exchange(now, timeAndAlpha.x));
            EXPECT_NEAR(Alpha(notice.Object()), timeAndAlpha.y, 0.1) << "at " << now;
        }
        // The last reading is taken in the middle of a fade, when the next frame is due at once.
        EXPECT_EQ(GetRuntime().SecondsUntilDue(), 0) << "the host would sleep through the fade";
        notice.Stop();
    }
}

TEST_F(Animators, AFadeInOfNoTimeCarriesOnIntoTheLoop) {
    auto& notice = AddPanel().AddComponent<FadeInOut>();
    notice.timeStartDelay = notice.timeFadeIn = 0;
    notice.SetValueTo(0);
    notice.Animate(count);
    // With no delay and no fade time, a single frame has to bring the notice into full view.
    Step();
    EXPECT_EQ(Alpha(notice.Object()), 1);
    Wait(4);
    EXPECT_EQ(Alpha(notice.Object()), 0);
    Wait(2);
    EXPECT_EQ(completions, 2);
}

TEST_F(Animators, ASplitShowsItsContentOnlyWhileFullyExpanded) {
    auto& split = AddPanel().AddComponent<SplitAnimator>();
    split.left = AddAnimator(Type::MoveLeft);
    split.right = AddAnimator(Type::MoveRight);
    split.imgBckground = AddPanel().AddComponent<engine::Image>();
    split.expandData = Linear(Vec3{0}, Vec3{1});
    split.collapseData = Linear(Vec3{1}, Vec3{0});
    GameObject& content = AddPanel();
    content.SetActive(false);
    split.toHide = {content};

    split.Animate(count);
    Wait(0.5F);
    EXPECT_NEAR(split.imgBckground->fillAmount, 0.5, 1e-3);
    EXPECT_FALSE(content.IsActiveSelf());
    Wait(0.5F);
    EXPECT_TRUE(content.IsActiveSelf());
    EXPECT_EQ(split.right->Object().anchoredPosition.x, 40);

    split.AnimateReverse(count);
    // Checked before time moves on: the content must vanish as the collapse starts, not at its
    // end.
    EXPECT_FALSE(content.IsActiveSelf());
    Wait(1);
    // The left half comes back by the opposite of MoveLeft, which ends at 40.
    EXPECT_EQ(split.left->Object().anchoredPosition.x, 40);
    EXPECT_EQ(completions, 1);
}

TEST_F(Animators, RotateTurnsAtItsSpeed) {
    // Lets the clock advance before the spinner exists; if that second counted, the angle would be
    // 180 and not 90.
    Wait(1);
    auto& spinner = AddPanel().AddComponent<Rotate>();
    spinner.speed = 90;
    Wait(1);
    EXPECT_NEAR(spinner.Object().localRotation, 90, 0.1);
}

}  // namespace
}  // namespace com::ravik::ui
