/*
 * Tests how the runtime drives scenes, objects and components from frame to frame. Each test hangs
 * probes on objects, advances the rig by whole steps and compares the order of the hooks in
 * `trace`. Errors raised inside hooks do not reach the test; they are collected in
 * `rig.log.errors`.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/probe.h"
#include "engine/scene/animator.h"
#include "engine/tween/fluent.h"
#include "fakes/rig.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Scenes : public testing::Test {
protected:
    Probe& Add(GameObject& parent, const std::string& name) {
        return parent.AddChild(name).AddComponent<Probe>(trace);
    }
    Probe& Add(const std::string& name) { return Add(runtime.SceneRoot(), name); }

    // Declared before `rig`, and so destroyed after it: probes that are torn down with the rig
    // still write their "destroy" line here.
    Trace trace;
    fakes::Rig rig;
    Runtime& runtime = rig.GetRuntime();
};

// Hooks wait until the whole scene is built, so `hidden` can be switched off before it wakes. All
// active objects wake in scene order before the first one starts, and the lower `startOrder` puts
// b ahead of a.
TEST_F(Scenes, AllWakeThenStartInTheScenesOrderAndTheInactiveWait) {
    rig.Load([&](GameObject& root) {
        Add(root, "a");
        Add(root, "hidden").Object().SetActive(false);
        Add(root, "b").startOrder = -1;
    });
    EXPECT_THAT(trace, ElementsAre("a awake", "b awake", "b start", "a start"));

    trace.clear();
    // Waking and starting happen once per component: the second activation adds nothing to the
    // trace.
    for (const bool isActive : {true, false, true}) {
        rig.Object("hidden").SetActive(isActive);
        rig.Step();
    }
    EXPECT_THAT(trace, ElementsAre("hidden awake", "hidden start"));
}

TEST_F(Scenes, AFrameRunsItsPhasesInOrder) {
    Probe& probe = Add("a");
    trace.clear();
    probe.onUpdate = [&] { trace.emplace_back("update"); };
    // `Destroy` takes effect at the end of the frame, so the object still gets its start, update,
    // routine and tween first. The work is requested in another order than it runs in, so the
    // trace reflects the phases and not the calls.
    probe.Object().Destroy();
    tween::Scale(probe.Object(), Vec3{2}, 0).OnComplete(probe, [&] {
        trace.emplace_back("tween");
    });
    probe.Invoke(0, [&] { trace.emplace_back("routine"); });
    runtime.mainThread.Enqueue(probe, [&] { trace.emplace_back("queue"); });
    rig.Step();
    EXPECT_THAT(trace, ElementsAre("queue", "a start", "update", "routine", "tween", "a destroy"));
}

TEST_F(Scenes, KeptObjectsSurviveALoadAndAreFoundBeforeTheirCopies) {
    const auto scene = [&](GameObject& root) { Add(root, "manager"); };
    rig.Load(scene);
    const Handle<Probe> first = runtime.FindObjectOfType<Probe>();
    first->Object().KeepAcrossLoads();
    rig.Load(scene);
    ASSERT_TRUE(first);
    EXPECT_EQ(runtime.FindObjectOfType<Probe>(), first.Get());

    // A doomed object is skipped by searches at once, although its handle stays valid until the
    // step ends. After that, using the handle throws instead of reaching freed memory.
    first->Object().Destroy();
    EXPECT_EQ(&runtime.FindObjectOfType<Probe>()->Object(), &runtime.SceneRoot().Child(0));
    rig.Step();
    EXPECT_FALSE(first);
    EXPECT_THROW(first->StopAllRoutines(), std::logic_error);
}

TEST_F(Scenes, AnAsynchronousLoadTakesAFrameLongerAndAnUnknownSceneChangesNothing) {
    runtime.RegisterScene("next", [](GameObject&) {});
    // The first step leaves the old scene in place and the second one switches.
    runtime.LoadSceneAsync("next");
    rig.Step();
    EXPECT_EQ(runtime.SceneName(), "");
    rig.Step();
    EXPECT_EQ(runtime.SceneName(), "next");

    // An unknown name is logged as an error and does not throw.
    runtime.LoadScene("nowhere");
    rig.Step();
    EXPECT_EQ(runtime.SceneName(), "next");
    EXPECT_EQ(rig.log.errors.size(), 1U);
}

TEST_F(Scenes, WhatIsDestroyedTogetherIsWholeForEveryHookEvenOneThatDestroysMore) {
    Probe& parent = Add("parent");
    const Handle<Probe> child = Add(parent.Object(), "child");
    // The child's hook destroys the parent while the child is itself being destroyed. The parent's
    // hook must still find the child alive, and each hook must run once.
    child->onDestroy = [&] { parent.Object().DestroyImmediate(); };
    parent.onDestroy = [&] { EXPECT_TRUE(child); };
    trace.clear();
    child->Object().DestroyImmediate();
    EXPECT_FALSE(child);
    rig.Step();
    EXPECT_THAT(trace, ElementsAre("child destroy", "parent destroy"));
    EXPECT_THAT(rig.log.errors, IsEmpty());
}

TEST_F(Scenes, AHookCannotMoveAnObjectIntoOrOutOfWhatIsBeingDestroyed) {
    Probe& dying = Add("dying");
    const Handle<Probe> child = Add(dying.Object(), "child");
    const Handle<Probe> bystander = Add("bystander");
    // Both hooks try to change the tree during the destruction, one moving an object in and the
    // other moving one out. Each attempt ends as a logged error, so the bystander survives and the
    // child still dies.
    dying.onDestroy = [&] { bystander->Object().SetParent(dying.Object()); };
    child->onDestroy = [&] { child->Object().KeepAcrossLoads(); };
    dying.Object().DestroyImmediate();
    EXPECT_FALSE(child);
    EXPECT_TRUE(bystander);
    EXPECT_EQ(rig.log.errors.size(), 2U);
}

TEST_F(Scenes, AnExceptionInAHookIsLoggedAndTheOthersGoOn) {
    int updates = 0;
    Add("a").onUpdate = [] { throw std::runtime_error("broken"); };
    Add("b").onUpdate = [&] { ++updates; };
    rig.Step();
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(rig.log.errors, ElementsAre("broken"));
}

TEST_F(Scenes, AQueuedActionRunsOnTheMainThreadUnlessItsOwnerHasDied) {
    const Owner living = Add("living");
    Probe& dying = Add("dying");
    std::vector<std::thread::id> ranOn;
    const Action note = [&] { ranOn.push_back(std::this_thread::get_id()); };
    // The join comes before the step, so the two threads do not touch `ranOn` at the same time.
    // The dying owner's action is dropped, which leaves one entry, from the main thread.
    std::thread{[&] { runtime.mainThread.Enqueue(living, note); }}.join();
    runtime.mainThread.Enqueue(dying, note);
    dying.Object().DestroyImmediate();
    rig.Step();
    EXPECT_THAT(ranOn, ElementsAre(std::this_thread::get_id()));
}

TEST_F(Scenes, LeavingReachesTheHooksAndWhatTheyStoreIsOnDiskAtOnce) {
    Probe& probe = Add("a");
    trace.clear();
    runtime.preferences.SetInt("saved", 1);
    runtime.SetFocus(false);
    // A second `Preferences` over the same files sees the value, so losing focus has already
    // written it out.
    EXPECT_EQ(Preferences{rig.outside.files}.GetInt("saved"), 1);

    // Set during teardown, the latest moment a component can store something. The value is read
    // back through `rig.GetRuntime()`, because `runtime` was bound before the restart.
    probe.onDestroy = [&] { runtime.preferences.SetInt("saved", 2); };
    runtime.SetPaused(true);
    runtime.Quit();
    rig.Restart();
    EXPECT_THAT(trace, ElementsAre("a blur", "a pause", "a quit", "a destroy"));
    EXPECT_EQ(rig.GetRuntime().preferences.GetInt("saved"), 2);
}

TEST_F(Scenes, ReparentingKeepsTheWorldPoseAndRefusesACycle) {
    GameObject& root = runtime.SceneRoot();
    GameObject& tray = root.AddChild(
        "tray", {.anchoredPosition = {3, 1}, .localRotation = 90, .localScale = Vec3{0.5F}});
    GameObject& card = root.AddChild("card", {.anchoredPosition = {3, 2}, .localRotation = 10});
    // The card lies (0, 1) from the tray. Turned back by 90 degrees that is (1, 0), and divided by
    // the tray's scale of 0.5 it is (2, 0). The scale doubles for the same reason, and the world
    // pose stays.
    card.SetParent(tray);
    EXPECT_NEAR(card.LocalPosition().x, 2, 1e-5);
    EXPECT_NEAR(card.WorldPosition().y, 2, 1e-5);
    EXPECT_NEAR(card.WorldRotation(), 10, 1e-5);
    EXPECT_NEAR(card.localScale.x, 2, 1e-5);
    EXPECT_THROW(tray.SetParent(card), std::logic_error);
}

TEST_F(Scenes, AnAnimatorReportsATriggerWithTheNumbersSetAfterItOnceItIsActive) {
    auto& animator = runtime.SceneRoot().AddChild("board").AddComponent<Animator>();
    std::vector<int> scores;
    animator.onTrigger.Add(animator,
                           [&](auto&) { scores.push_back(animator.GetInteger("score")); });
    // The trigger is held back while the board is inactive, and listeners read the score when it
    // is reported. That is why they see 3, set after the trigger, and see it once in two steps.
    animator.SetTrigger("update");
    animator.SetInteger("score", 3);
    animator.Object().SetActive(false);
    rig.Step();
    EXPECT_THAT(scores, IsEmpty());
    animator.Object().SetActive(true);
    rig.Step(2);
    EXPECT_THAT(scores, ElementsAre(3));
}

TEST_F(Scenes, TheHostMaySleepUntilTheNextThingIsDueAndAStallCountsAsAThirdOfASecond) {
    Probe& probe = Add("a");
    rig.Step();
    EXPECT_EQ(runtime.SecondsUntilDue(), Runtime::kLongestFrame);
    probe.Invoke(0.25F, [] {});
    EXPECT_NEAR(runtime.SecondsUntilDue(), 0.25, 1e-5);
    // A running tween needs each frame, so the next thing is due at once, whatever the routine is
    // waiting for.
    tween::Scale(probe.Object(), Vec3{2}, 1).SetEase(Ease::Linear);
    EXPECT_EQ(runtime.SecondsUntilDue(), 0);

    // The 60 seconds count as a third of a second, so a linear tween from 1 to 2 over one second
    // reaches 1 + 1/3.
    runtime.Step(60);
    EXPECT_NEAR(probe.Object().localScale.x, 1 + 1.0 / 3, 1e-5);
}

}  // namespace
}  // namespace engine
