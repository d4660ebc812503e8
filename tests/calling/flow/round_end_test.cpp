/*
 * Checks how a round ends when its scores are closed: by button or glass pane, with an advert in
 * between, without an advert manager, or twice in quick succession. The tests play to the scores,
 * close them and measure the time until the next state, then read the dealer, round or game count
 * to see that the round was completed exactly once.
 */
#include "calling/flow/calling_table.h"

namespace calling_flow {
namespace {

class RoundEnd : public CallingTable {
protected:
    void CloseScoresTwiceInAMoment() {
        app.Tap("Close score");
        app.Tap("Score");
        // It is still growing, and a finger might miss it.
        app.Object("Close score").GetComponent<engine::Button>()->onClick.Raise();
        // Both closes must come before the delayed end of the round, or the second would not
        // overlap the first. The wait afterwards gives each of them time to take effect.
        ASSERT_EQ(table.State(), GS_RESULT_SHOWING);
        app.Wait(3);
    }
};
FOR_BOTH_GAMES(RoundEnd);

TEST_P(RoundEnd, TheGlassPaneClosesTheScoresToo) {
    app.StartGame(ThisGame());
    PlayToScores();
    app.TapAt({200, 360});
    EXPECT_FALSE(app.IsShown("Close score"));
    EXPECT_NEAR(SecondsUntil(GS_WAITING_FOR_NEW_ROUND), 0.2, kSlack);
}

TEST_P(RoundEnd, AnAdvertHoldsTheRoundUntilItIsClosed) {
    app.RestartWithInterstitials();
    app.StartGame(ThisGame());
    PlayToScores();
    app.Tap("Close score");
    EXPECT_NEAR(app.SecondsUntil([&] { return app.IsShown("Close advert"); }), 0.2, kSlack);
    // Far longer than the usual 0.2 seconds, so only the open advert can be holding the round.
    app.Wait(10);
    EXPECT_EQ(table.State(), GS_RESULT_SHOWING);

    app.TapWhenReady("Close advert");
    // The delay has already passed before the advert appeared, so closing it moves on almost at
    // once.
    EXPECT_LT(SecondsUntil(GS_WAITING_FOR_NEW_ROUND), 0.1);
    PlayToScores();
    app.Tap("Close score");
    EXPECT_NEAR(SecondsUntil(GS_WAITING_FOR_NEW_ROUND), 0.2, kSlack) << "too soon for another";
    // Each completed round moves the dealer by one seat, here twice from 0.
    EXPECT_EQ(Record().dealer, 2);
}

TEST_P(RoundEnd, WithoutAnAdvertManagerTheRoundStillCompletes) {
    app.Adverts().Object().DestroyImmediate();
    app.StartGame(ThisGame());
    PlayUntil(GS_WAITING_FOR_NEW_ROUND);
    EXPECT_TRUE(app.log.Has("Unable to find adManager"));
    // Both games log the message, but only Ostrane logs it as an error. The exchange also empties
    // the list.
    EXPECT_EQ(std::exchange(app.log.errors, {}).size(), IsVornel() ? 0 : 1);
}

TEST_P(RoundEnd, ClosingTheScoresTwiceMovesTheDealerOnce) {
    app.StartGame(ThisGame());
    PlayToScores();
    CloseScoresTwiceInAMoment();
    // Completing the round twice would give dealer 2 and round 3.
    EXPECT_EQ(Record().dealer, 1);
    EXPECT_EQ(Record().roundCount, 2);
}

TEST_P(RoundEnd, ClosingTheLastScoresTwiceCountsOneGame) {
    StartShortGame();
    PlayToScores();
    CloseScoresTwiceInAMoment();
    EXPECT_EQ(Session().offlineGameCompleted, 1);
}

TEST_P(RoundEnd, TheCloseOfAnotherAdvertCompletesNothing) {
    const auto expectNoChange = [&] {
        const GameState before = table.State();
        app.Adverts().FireInterstitialAdClosedAction();
        // Longer than the delay after closing the scores, so a transition that was merely
        // scheduled would show.
        app.Wait(2);
        EXPECT_EQ(table.State(), before);
    };
    app.OpenTable(ThisGame());
    app.WaitForControl("New Game");
    expectNoChange();
    app.Tap("New Game");
    Record().gameLength = 1;
    for (const GameState phase : {GS_WAITING_USER_DECISION, GS_RESULT_SHOWING, GS_GAME_OVER}) {
        PlayUntil(phase);
        expectNoChange();
    }
    EXPECT_EQ(Session().offlineGameCompleted, 1);
}

TEST_P(RoundEnd, LookingAtTheScoresInMidRoundChangesNothing) {
    app.StartGame(ThisGame());
    PlayUntil(GS_WAITING_USER_DECISION);
    // Comparing the whole serialized record catches a change in any saved field, not just in the
    // state.
    const std::string before = RecordBytes(app);
    app.TapWhenReady("Score");
    app.TapWhenReady("Close score");
    app.Wait(3);
    EXPECT_TRUE(RecordBytes(app) == before);
}

}  // namespace
}  // namespace calling_flow
