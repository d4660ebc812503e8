/*
 * Checks when the trump button in Sendavo shows its face: briefly on a peek, lastingly once trump
 * is asked for, and not at the start of the next round. The user's habits are set before the game
 * starts.
 */
#include "screens/at_table.h"

namespace screens_test {
namespace {

bool IsFaceUp(const AtTable& app) {
    return app.Find<SendavoScreen>().trumpButton->imgFace->Object().IsActiveInHierarchy();
}

TEST(TrumpButton, PeekingShowsTheSuitForAMoment) {
    AtTable app{Game::Sendavo};
    app.user.habits = {.bids = 100, .playsSingleHand = 0, .asksForTrump = 0};
    app.Tap("New Game");
    app.user.PlayUntil([&] { return app.table.IsUserToPlay() && app.CanTap("Peek"); });
    for (int peek = 0; peek < 2; ++peek) {
        EXPECT_FALSE(IsFaceUp(app));
        app.Tap("Peek");
        app.Wait(0.5F);
        EXPECT_TRUE(IsFaceUp(app));
        app.Wait(2);
    }
    // Peeking must leave the game's record untouched.
    EXPECT_FALSE(app.table.SendavoRecord()->isTrumpShowed);
}

TEST(TrumpButton, GlowsWhenItMayBeAskedForAndIsCoveredUnseenForTheNextRound) {
    AtTable app{Game::Sendavo};
    app.user.habits = {.bids = 0, .doubles = 0, .playsSingleHand = 0, .asksForTrump = 0};
    app.Tap("New Game");
    app.PlayUntilShown("Trump halo");
    app.Tap("Trump");
    EXPECT_FALSE(app.IsShown("Trump halo"));
    EXPECT_FALSE(IsFaceUp(app)) << "it turns over, and does not jump";
    app.Wait(3);
    EXPECT_TRUE(IsFaceUp(app));

    // Waits for the uncovered trump to go and then for the next one, which must be face down.
    app.user.PlayUntil([&] { return !app.IsShown("Trump"); });
    app.user.PlayUntil([&] { return app.IsShown("Trump"); });
    EXPECT_FALSE(IsFaceUp(app));
}

}  // namespace
}  // namespace screens_test
