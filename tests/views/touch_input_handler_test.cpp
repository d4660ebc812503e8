/*
 * Drags a chip along a line on which a plain box stands at 2 and a tray that accepts drops at 4.
 * The handler gets a press, a move and an end for each drag, and afterwards the chip has stayed,
 * gone back or been handed to the tray.
 */
#include "views/touch_input_handler.h"

#include <gmock/gmock.h>

#include "engine/world/collider.h"
#include "fakes/rig.h"

namespace {

using engine::GameObject;
using engine::Vec2;

class Tray : public engine::Component, public IDropArea {
public:
    bool IsValidDrop(const IDroppable&) const override { return true; }
    void OnDropUpdate(GameObject&, Vec2) override {}
    void OnDrop(GameObject& dropped, Vec2) override { received.push_back(&dropped); }

    std::vector<GameObject*> received;
};

TEST(Drag, EndsInADropAreaGoesBackFromAnObstacleAndStaysOnBareFelt) {
    fakes::Rig rig;
    GameObject& root = rig.GetRuntime().SceneRoot();
    const auto addBox = [&](float x) -> GameObject& {
        return root.AddChild("Box", {.anchoredPosition = {x, 0}})
            .AddComponent<engine::BoxCollider2D>()
            .Object();
    };
    addBox(2);
    addBox(4);
    // A plain box already lies at the same spot, so the tray has to be found even when another
    // collider is there too.
    const Tray& tray = addBox(4).AddComponent<Tray>();
    GameObject& chip = root.AddChild("Chip");
    auto& handler = chip.AddComponent<TouchInputHandler>();

    // It is always held a little to the right of its middle.
    const auto dragTo = [&](float x) {
        const engine::Affine toScreen = rig.GetRuntime().MainCamera().WorldToScreen();
        handler.TouchDown(toScreen({chip.LocalPosition().x + 0.25F, 0}));
        handler.TouchMove(toScreen({x + 0.25F, 0}));
        handler.EndDrag(toScreen({x + 0.25F, 0}));
        return chip.LocalPosition().x;
    };
    EXPECT_NEAR(dragTo(-2), -2, 1e-4F);
    // Back to -2, where the last drag left it, not to where the chip was first placed.
    EXPECT_NEAR(dragTo(2), -2, 1e-4F);
    EXPECT_THAT(tray.received, testing::IsEmpty());
    EXPECT_NEAR(dragTo(4), 4, 1e-4F);
    EXPECT_THAT(tray.received, testing::ElementsAre(&chip));
}

}  // namespace
