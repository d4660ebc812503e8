/*
 * Runs a ten-second timer on the rig's clock and reads the result from two images: the dial's
 * fill, which is the share of time left, and the shade's alpha.
 */
#include "views/timer_view.h"

#include <gtest/gtest.h>

#include "fakes/rig.h"

namespace com::ravik::cardgames::views {
namespace {

class Timer : public testing::Test {
protected:
    Timer() {
        user.timer = dial;
        user.maxAlpha = 0.8F;
        user.shade = user.Object().AddComponent<engine::Image>();
        dial.fill = dial.Object().AddComponent<engine::Image>();
        user.SetTime(10);
        user.SetCurrentTime(10);
    }

    fakes::Rig rig;
    UserTimer& user = rig.GetRuntime().SceneRoot().AddChild("Timer").AddComponent<UserTimer>();
    TimerView& dial = user.Object().AddChild("Dial").AddComponent<TimerView>();
};

TEST_F(Timer, GoesOnAtItsOwnPaceAfterAPauseButNotAfterAStop) {
    dial.StartTimer();
    rig.Wait(2);
    dial.PauseTimer();
    rig.Wait(5);
    dial.ResumeTimer();
    // A second resume must not double the pace: 2 + 2 of 10 seconds are used, which leaves 0.6.
    dial.ResumeTimer();
    rig.Wait(2);
    EXPECT_NEAR(dial.fill->fillAmount, 0.6F, 0.01F);

    dial.StopTimer();
    dial.ResumeTimer();
    rig.Wait(2);
    EXPECT_NEAR(dial.fill->fillAmount, 0.6F, 0.01F);
}

TEST_F(Timer, TheShadeLiftsOverTheSecondHalf) {
    user.StopTimer();
    user.StartTimer();
    rig.Wait(4.9F);
    EXPECT_EQ(user.shade->color.a, 0.8F);
    // At 7.5 seconds half of the last 5 are left, so the shade is at half of 0.8.
    rig.Wait(2.6F);
    EXPECT_NEAR(user.shade->color.a, 0.4F, 0.01F);
    rig.Wait(2.6F);
    EXPECT_EQ(user.shade->color.a, 0);
    EXPECT_EQ(dial.fill->fillAmount, 0);
}

}  // namespace
}  // namespace com::ravik::cardgames::views
