/*
 * Checks when dialogs and toasts appear, leave and call back, with the rig supplying the clock and
 * the taps. Each fixture builds its object inside Load and keeps a handle to it for the tests. The
 * waits stop just before and just after a moment that matters, so they depend on the animation
 * lengths set in the fixtures. For dialogs, the shared callback records whether the dialog was
 * still visible when it ran, which shows both the number of completions and their order relative
 * to hiding.
 */
#include <gtest/gtest.h>

#include "engine/widgets/canvas.h"
#include "fakes/rig.h"
#include "ui/dialog_view.h"
#include "ui/toast.h"
#include "ui/ui_animator.h"

namespace com::ravik::ui {
namespace {

using engine::GameObject;
using engine::Vec3;

class Popups : public testing::Test, public fakes::Rig {
protected:
    // Opening and closing take equally long, so tests can add this one length to their waits.
    static constexpr float kAnimation = 0.5F;

    Popups() {
        Load([this](GameObject& root) {
            GameObject& frame = engine::Canvas::Create(root, "Canvas").AddChild("Dialog");
            dialog = frame.AddComponent<DialogView>();
            dialog->txtTitle = frame.AddChild("Title").AddComponent<engine::Text>();
            dialog->txtMessage = frame.AddChild("Message").AddComponent<engine::Text>();
            // The size gives taps an area to hit.
            dialog->btnPositive =
                frame.AddChild("Yes", {.sizeDelta = {200, 100}}).AddComponent<engine::Button>();
            auto& animator = frame.AddComponent<UIAnimator>();
            animator.SetAnimation(UIAnimator::AnimationType::ScaleUp);
            animator.scaleUpData = {kAnimation, Vec3{0.5F}, Vec3{1}};
            animator.scaleDownData = {kAnimation, Vec3{1}, Vec3{0.5F}};
            dialog->animator = animator;
            // The dialog starts hidden, so that it is Open that brings it into view.
            frame.SetActive(false);
        });
    }
    void TearDown() override { EXPECT_TRUE(log.errors.empty()); }

    engine::Handle<DialogView> dialog;
    std::vector<bool> wasVisibleAtCompletion;
    engine::Action note = [this] { wasVisibleAtCompletion.push_back(dialog->IsVisible()); };
};

TEST_F(Popups, TheCompletionRunsBeforeHidingWithAnAnimatorAndAfterWithout) {
    dialog->Open("Double?", "They bid 18");
    EXPECT_EQ(dialog->txtTitle->text + dialog->txtMessage->text, "Double?They bid 18");
    dialog->Close(note);
    // The closing animation has yet to run, so neither the callback nor the hiding may have
    // happened.
    EXPECT_TRUE(wasVisibleAtCompletion.empty());
    Wait(kAnimation);
    EXPECT_FALSE(dialog->IsVisible());

    // Without an animator Close finishes within the call, which is why no wait follows and the
    // second entry is false.
    dialog->animator = nullptr;
    dialog->Open();
    dialog->Close(note);
    EXPECT_EQ(wasVisibleAtCompletion, (std::vector{true, false}));
}

TEST_F(Popups, ASecondTapWhileClosingAnswersNothingAndReopeningTakesPressesAgain) {
    int answers = 0;
    dialog->btnPositive->onClick.Add(dialog, [&] {
        ++answers;
        dialog->Close(note);
    });
    dialog->Open();
    Tap("Yes");
    // Aimed at the spot on the screen while the dialog is still shrinking; the answer count must
    // stay at 1.
    TapAt(ScreenPoint(Object("Yes")));
    EXPECT_TRUE(dialog->IsVisible());
    EXPECT_EQ(answers, 1);

    dialog->Open();
    // Twice the animation length is enough for the earlier closing to have ended and called back,
    // had Open left it running.
    Wait(2 * kAnimation);
    EXPECT_TRUE(wasVisibleAtCompletion.empty()) << "opening calls the closing off";
    Tap("Yes");
    EXPECT_EQ(answers, 2);
}

TEST_F(Popups, ClosesByItselfUnlessThatIsCalledOff) {
    dialog->isAutoClose = true;
    dialog->timeWaitToClose = 2;
    dialog->Open();
    // Two seconds of waiting and half a second of closing end at 2.5: the dialog is still there at
    // 2.4 and gone at 2.6.
    Wait(1.9F + kAnimation);
    EXPECT_TRUE(dialog->IsVisible());
    Wait(0.2F);
    EXPECT_FALSE(dialog->IsVisible());
    EXPECT_TRUE(log.Has("AutoClose Complete"));

    dialog->OpenAndClose(5, note);
    Wait(4.9F);
    // Comes 0.1 seconds before the closing is due; the next wait shows that it was cancelled and
    // not just put off.
    dialog->StopAutoClose();
    Wait(5);
    EXPECT_TRUE(dialog->IsVisible());

    dialog->AutoClose(note);
    dialog->CloseImmediate();
    // Keeps the reopened dialog from starting a countdown of its own, so a callback could come
    // only from the one that CloseImmediate had to cancel.
    dialog->isAutoClose = false;
    dialog->OpenImmediate();
    Wait(5);
    EXPECT_TRUE(wasVisibleAtCompletion.empty());
}

TEST_F(Popups, ClosingByHandJustBeforeTheAutoCloseStillCompletesOnce) {
    dialog->OpenAndClose(1, nullptr);
    Wait(0.9F);
    // The closing by hand lasts from 0.9 to 1.4, so the automatic one falls due at 1.0, in the
    // middle of it.
    dialog->Close(note);
    Wait(2);
    EXPECT_EQ(wasVisibleAtCompletion.size(), 1U);
    EXPECT_FALSE(dialog->IsVisible());
}

class Toasts : public testing::Test, public fakes::Rig {
protected:
    Toasts() {
        Load([this](GameObject& root) {
            toast = root.AddChild("Notice").AddComponent<Toast>();
            toast->message = toast->Object().AddComponent<engine::Text>();
            // The slide in takes half a second, and the time on show counts from its end.
            toast->showTime = 0.5F;
            toast->fromTop = {0, 900};
            toast->topPosition = {0, 400};
            toast->centerPosition = {0, 1};
            toast->bottomPosition = {0, -400};
            toast->fromBottom = {0, -900};
        });
    }

    float Height() const { return toast->Object().anchoredPosition.y; }

    engine::Handle<Toast> toast;
};

TEST_F(Toasts, SlidesInAndJumpsBackItsTimeAfterArriving) {
    // Looked up as "toast", although the fixture added the object as "Notice".
    EXPECT_FALSE(Object("toast").IsActiveSelf());
    toast->isAutoHide = true;
    // An unknown position such as 99 enters from below and stops at the centre, and a time of 2
    // means two seconds.
    const struct {
        int position;
        int time;
        float entry;
        float target;
        float seconds;
    } kCases[] = {{Toast::BOTTOM, Toast::LONG, -900, -400, 5},
                  {Toast::TOP, Toast::MEDIUM, 900, 400, 3},
                  {Toast::TOP_TO_CENTER, Toast::SHORT, 900, 1, 1},
                  {99, 2, -900, 1, 2}};
    for (const auto& each : kCases) {
        toast->Show("Game Over", each.position, each.time);
        EXPECT_EQ(Height(), each.entry);
        // A toast of five seconds is due to leave at 5.5, so it is read at 5.4 and at 5.6. By then
        // it is back at its entry point, which a slide of half a second could not manage.
        Wait(0.4F + each.seconds);
        EXPECT_EQ(Height(), each.target);
        Wait(0.2F);
        EXPECT_EQ(Height(), each.entry);
    }
}

TEST_F(Toasts, StaysWithoutAutoHideAndANewMessageGetsItsWholeTime) {
    // Show without a position heads for this point.
    toast->to = {0, 50};
    toast->Show("First");
    Wait(10);
    EXPECT_EQ(Height(), 50);

    toast->Show("Second", 1.0F);
    Wait(1.2F);
    // The second message would have left at 1.5, which is 0.3 seconds into the third. The third
    // must stay until 3.5 after its own start.
    toast->Show("Third", 3.0F);
    Wait(3.4F);
    EXPECT_EQ(Height(), 50);
    Wait(0.2F);
    EXPECT_EQ(Height(), 0);
}

TEST_F(Toasts, HiddenOnItsWayInItStaysHidden) {
    toast->Show("Game Over", Toast::BOTTOM, Toast::LONG);
    Wait(0.2F);
    toast->Hide();
    // Outlasts the rest of the slide, which would otherwise carry the toast on to -400.
    Wait(1);
    EXPECT_EQ(Height(), -900);
}

}  // namespace
}  // namespace com::ravik::ui
