/*
 * Steps a scene on a simulated clock and checks tweens by the position, scale or rotation they
 * leave and by the completions that run. A tween has a target, and its completion has an owner of
 * its own; either may die first. The fluent and the named functions can act on the same object,
 * but each stops only its own tweens.
 */
#include <gmock/gmock.h>

#include "engine/probe.h"
#include "engine/tween/fluent.h"
#include "engine/tween/named.h"
#include "fakes/rig.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Tweens : public testing::Test {
protected:
    float X() const { return object.LocalPosition().x; }

    // Comes before rig and is therefore destroyed after it, since a Probe in the scene writes into
    // it; root and object in turn need rig made first.
    Trace trace;
    fakes::Rig rig;
    GameObject& root = rig.GetRuntime().SceneRoot();
    GameObject& object = root.AddChild("card");
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST_F(Tweens, StartFromTheValueAfterTheDelayEaseOutAndGoOnWhileInactive) {
    tween::LocalMove(object, {10, 0, 0}, 1).SetDelay(0.5F).OnComplete(root, count);
    object.SetActive(false);
    rig.Wait(0.25F);
    object.SetLocalPosition({2, 0, 0});
    rig.Wait(0.75F);
    // One second has passed, half of it delay, so the tween is half done: easing out gives 0.75 of
    // the way from 2 to 10, which is 8.
    EXPECT_NEAR(X(), 8, 1e-4);
    EXPECT_EQ(completions, 0);
    rig.Wait(0.5F);
    EXPECT_EQ(X(), 10);
    rig.Wait(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ACompletionMayKillItsOwnTweenAndItsNeighboursAndStartAnother) {
    // Both tweens end in the same frame and this completion runs first, so the kill also takes the
    // completion of the move.
    tween::Scale(object, Vec3{2}, 0.1F).OnComplete(object, [&] {
        tween::Kill(object);
        tween::LocalMove(object, {-4, 0, 0}, 0.1F);
    });
    tween::LocalMove(object, {10, 0, 0}, 0.1F).OnComplete(root, count);
    rig.Wait(1);
    EXPECT_EQ(X(), -4);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, DieWithTheirTargetAndCompletionsWithTheirOwner) {
    GameObject& other = root.AddChild("other");
    tween::Scale(object, Vec3{2}, 0.1F).OnComplete(object, [&] { object.DestroyImmediate(); });
    tween::LocalMove(object, {10, 0, 0}, 0.1F).OnComplete(root, count);
    // Reaches 3 because its own target lives, but its completion goes with object, which is gone
    // by then.
    tween::Scale(other, Vec3{3}, 0.5F).OnComplete(object, count);
    rig.Wait(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(other.localScale.x, 3);
}

TEST_F(Tweens, ANewerOneTakesThePropertyOverAndTheOlderStillCompletes) {
    tween::LocalMove(object, {10, 0, 0}, 1).OnComplete(root, count);
    named_tween::MoveTo(object, {.x = -1, .time = 0.1F});
    rig.Wait(1);
    EXPECT_EQ(X(), -1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, TurnsTakeTheShortWay) {
    object.localRotation = 350;
    tween::LocalRotate(object, 10, 1).SetEase(Ease::Linear);
    rig.Wait(0.5F);
    // From 350 to 10 is 20 degrees by the short way, with 0 in the middle; the long way would be
    // at 180.
    EXPECT_NEAR(object.localRotation, 0, 1e-3);
}

TEST_F(Tweens, TheNamedFaceCallsBackByMessageAndIsStoppedApartFromTheFluentOne) {
    const auto& probe = object.AddComponent<Probe>();
    const auto& listener = root.AddChild("listener").AddComponent<Probe>(trace);
    named_tween::ValueTo(object, {.from = Vec2{0},
                                  .to = Vec2{4, 8},
                                  .time = 2 * fakes::Rig::kFrame,
                                  .easeType = Ease::Linear,
                                  .onUpdate = "Moved",
                                  .onComplete = "Done",
                                  .onCompleteTarget = listener.Object(),
                                  .onCompleteParams = 7});
    tween::Kill(object);
    EXPECT_EQ(named_tween::Count(object), 1);
    // Two frames finish the tween; the third shows that no further message follows.
    rig.Step(3);
    EXPECT_THAT(probe.messages, ElementsAre(Vec2{2, 4}, Vec2{4, 8}));
    EXPECT_THAT(listener.messages, ElementsAre(7));
    EXPECT_EQ(trace.back(), "listener Done");

    named_tween::ScaleTo(object, {.x = 5});
    tween::LocalMove(object, {10, 0, 0}, 1);
    named_tween::Stop(object);
    rig.Wait(1);
    EXPECT_EQ(object.localScale.x, 1);
    EXPECT_EQ(X(), 10);
}

}  // namespace
}  // namespace engine
