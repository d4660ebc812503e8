/*
 * Lays cards over one another and checks which colliders a point meets, and in what order.
 */
#include "engine/world/collider.h"

#include <gmock/gmock.h>

#include "engine/world/sprite_renderer.h"
#include "fakes/rig.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(PointTest, GivesWhatIsDrawnOnTopAmongTheEnabledCollidersOfItsLayers) {
    fakes::Rig rig;
    Runtime& runtime = rig.GetRuntime();
    const auto addCard = [&](int sortingOrder, float z) {
        GameObject& card = runtime.SceneRoot().AddChild("card", {.localZ = z});
        card.AddComponent<BoxCollider2D>().size = {1, 2};
        card.AddChild("face").AddComponent<SpriteRenderer>().sortingOrder = sortingOrder;
        return &card;
    };
    // A higher sortingOrder wins, and between equals the smaller z does, which gives top, near,
    // far.
    GameObject* near = addCard(1, -1);
    GameObject* top = addCard(2, 0);
    GameObject* far = addCard(1, 0);
    EXPECT_THAT(PointTestAll(runtime, {0, 0.9F}), ElementsAre(top, near, far));

    top->GetComponent<BoxCollider2D>()->enabled = false;
    // The 1 by 2 box now lies on its side and reaches 1 along x but only 0.5 along y.
    near->localRotation = 90;
    EXPECT_EQ(PointTest(runtime, {0, 0.9F}), far);
    EXPECT_EQ(PointTest(runtime, {0.9F, 0}), near);
    far->layer = 3;
    EXPECT_THAT(PointTestAll(runtime, {0, 0}, 1U << 3), ElementsAre(far));
}

}  // namespace
}  // namespace engine
