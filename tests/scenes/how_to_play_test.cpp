/*
 * Walks a user through the how-to-play panel of one game, page by page, and watches when the ways
 * to close it appear. The panel is built alone on a canvas, and its scroll position, from 0 to 1,
 * tells which page is showing.
 */
#include "scenes/how_to_play.h"

#include <gtest/gtest.h>

#include "engine/widgets/canvas.h"
#include "fakes/rig.h"
#include "ui/info_view_controller.h"

namespace {

class HowToPlay : public testing::Test, public fakes::Rig {
protected:
    void LoadPanel() {
        Load([this](engine::GameObject& root) {
            panel =
                scenes::AddHowToPlay(engine::Canvas::Create(root, "Canvas"), scenes::Game::Sendavo)
                    .object;
        });
    }

    void Open() {
        panel->SetActive(true);
        Wait(1);
    }

    float Scroll() const {
        return panel->GetComponent<InfoViewController>()->scrollRect->HorizontalPosition();
    }

    engine::Handle<engine::GameObject> panel;
};

TEST_F(HowToPlay, OffersItsCloseButtonOnceTheLastPageHasEverBeenReached) {
    LoadPanel();
    Open();
    // Four taps of a quarter each make five pages. The check comes before each tap, so at 0.75
    // there is still no way to close.
    for (const float scroll : {0.25F, 0.5F, 0.75F, 1.0F}) {
        EXPECT_FALSE(CanTap("Close how to play") || IsShown("Done reading"));
        Tap("Next page");
        EXPECT_EQ(Scroll(), scroll);
    }
    EXPECT_FALSE(CanTap("Next page"));
    Tap("Previous page");
    EXPECT_EQ(Scroll(), 0.75F);
    Tap("Next page");
    Tap("Done reading");
    EXPECT_FALSE(panel->IsActiveSelf());

    Open();
    EXPECT_EQ(Scroll(), 0);
    EXPECT_FALSE(CanTap("Previous page"));

    // Nothing is read in this run, so the close button can only come from what the earlier run
    // stored.
    Restart();
    LoadPanel();
    Open();
    EXPECT_TRUE(CanTap("Close how to play"));
}

}  // namespace
