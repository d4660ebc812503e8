/*
 * Tests coroutines that belong to a component: when they resume, and what ends them. `Repeat`
 * loops until something outside it stops it, so `count` tells how often it was resumed before
 * that.
 */
#include <gmock/gmock.h>

#include "engine/probe.h"
#include "fakes/rig.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Counts, runs the action, and waits; for ever.
Routine Repeat(int& count, float seconds, Action action = {}) {
    while (true) {
        ++count;
        if (action) action();
        co_await Wait{seconds};
    }
}

class Routines : public testing::Test {
protected:
    fakes::Rig rig;
    GameObject& parent = rig.GetRuntime().SceneRoot().AddChild("parent");
    Probe& owner = parent.AddChild("owner").AddComponent<Probe>();
    int count = 0;
};

TEST_F(Routines, RunUpToTheFirstWaitAtOnceAndThenKeepTime) {
    owner.StartRoutine(Repeat(count, 0.2F));
    EXPECT_EQ(count, 1);
    // At a sixtieth of a second per step, 11 steps make 0.183 s and the twelfth completes the 0.2
    // s.
    rig.Step(11);
    EXPECT_EQ(count, 1);
    rig.Step();
    EXPECT_EQ(count, 2);
}

TEST_F(Routines, OneMayStopItselfAndStartItsSuccessor) {
    int successor = 0;
    RoutineId id{};
    id = owner.StartRoutine(Repeat(count, 0, [&] {
        // The first run happens inside `StartRoutine`, before `id` is assigned; returning early
        // keeps it from being used then. The count reaches 3 in step 2, where the successor runs
        // once, and steps 3 to 5 bring that to 4.
        if (count < 3) return;
        owner.StopRoutine(id);
        owner.StartRoutine(Repeat(successor, 0));
    }));
    rig.Step(5);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(successor, 4);
    EXPECT_FALSE(owner.IsRoutineRunning(id));
}

TEST_F(Routines, OneMayDestroyItsOwnObject) {
    owner.StartRoutine(Repeat(count, 0, [&] {
        if (count == 2) parent.DestroyImmediate();
    }));
    rig.Step(5);
    EXPECT_EQ(count, 2);
}

TEST_F(Routines, DeactivationEndsThemForGood) {
    owner.StartRoutine(Repeat(count, 0));
    parent.SetActive(false);
    // Starting a routine under an inactive parent logs an error and runs nothing, so `count` stays
    // at 1.
    owner.StartRoutine(Repeat(count, 0));
    parent.SetActive(true);
    rig.Step(3);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(rig.log.errors.size(), 1U);
}

TEST_F(Routines, WhatOneHoldsMayStopOthersAsItIsFreed) {
    // A `shared_ptr` made with a deleter calls it even for a null pointer, so freeing the stopped
    // routine deactivates the owner. The count of 2 shows that this happens after the other
    // routine's turn in the first step, not inside `StopRoutine`.
    const auto hideOwner = [&](void* /*held*/) { owner.Object().SetActive(false); };
    const RoutineId holder = owner.Invoke(9, [held = std::shared_ptr<void>(nullptr, hideOwner)] {});
    owner.StartRoutine(Repeat(count, 0));
    owner.StopRoutine(holder);
    rig.Step(3);
    EXPECT_EQ(count, 2);
}

TEST_F(Routines, AnExceptionEndsOnlyItsOwnRoutine) {
    owner.Invoke(0, [] { throw std::runtime_error("broken"); });
    owner.StartRoutine(Repeat(count, 0));
    rig.Step(2);
    EXPECT_EQ(count, 3);
    EXPECT_THAT(rig.log.errors, ElementsAre("broken"));
}

}  // namespace
}  // namespace engine
