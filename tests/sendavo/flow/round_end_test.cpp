/*
 * Follows a round from its score to the next deal or to the end of the game, with and without
 * adverts. The tests bring a side to the edge of 6 or -6, let the round finish and then check the
 * result, the profile's counters and the table that comes next. Long waits after an expected event
 * show that it does not happen twice.
 */
#include "app/game_session.h"
#include "sendavo/flow/sendavo_table.h"

namespace com::ravik::cardgames::sendavo {
namespace {

class SendavoRoundEnd : public SendavoTable {
protected:
    // The restart closes the table, so the game is taken up again from its save.
    void TurnAdvertsOn() {
        app.RestartWithInterstitials();
        app.ResumeGame(kGame);
    }
    bool IsCheered(int seat) const {
        return Screen().SeatViewOf(Game(), seat).winEffectParticle->IsPlaying();
    }

    // Expects the round's result to be open. The winner is a side, not a seat: 0 stands for seats
    // 0 and 2, 1 for seats 1 and 3.
    void ExpectTheGameToEndFor(int winner) {
        const bool isWon = winner == 0;
        app.TapWhenReady("Round OK");
        SecondsUntilOpen(*Screen().gameOverAlert);
        EXPECT_EQ(Screen().gameOverAlert->txtTitle->text, isWon ? "You Won !" : "You Lost !");
        // Accepts from 5 seconds up to 5 + kClosingTime.
        EXPECT_NEAR(SecondsUntil(GS_GAME_OVER), 5 + kClosingTime / 2, kClosingTime / 2);
        for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(IsCheered(seat), seat % 2 == winner);

        // Time for a second count of the same game to show up. A loss must give exactly 0, 0, 1,
        // 1.
        app.Wait(10);
        const GameSession& session = GameSession::Instance(app.GetRuntime());
        EXPECT_EQ(std::tuple(app.Profile().SendavoGameWinCount(), session.OfflineWin,
                             app.Profile().SendavoGameLossCount(), session.offlineGameCompleted),
                  std::tuple(int{isWon}, int{isWon}, int{!isWon}, 1));

        // Cleared so that the later search finds only what the new game logs.
        app.log.lines.clear();
        app.Tap("Play Again");
        EXPECT_EQ(
            std::tuple(Game().dealer, Game().roundCount, Game().ScoreOf(0), Game().ScoreOf(1)),
            std::tuple(winner, 1, 0, 0));
        EXPECT_FALSE(app.log.Has("Deck Size missmatch") || app.IsShown("Play Again"));
    }
};

TEST_F(SendavoRoundEnd, TheResultWaitsForOkAndThenTheDealPassesOnce) {
    user.habits.skips = 0;
    PlayUntil([&] { return Game().trickRoundCount == 8; });
    const int dealer = Game().dealer;
    EXPECT_NEAR(SecondsUntilOpen(*Screen().roundOverAlert), 1, kSlack);
    EXPECT_EQ(Screen().animUserScore->GetInteger("score"), Game().ScoreOf(0));
    EXPECT_EQ(Screen().animOponentScore->GetInteger("score"), Game().ScoreOf(1));
    // No advert was open, so this call must not dismiss the result or start the next round.
    app.Adverts().FireInterstitialAdClosedAction();
    app.Wait(10);
    app.Tap("Round OK");
    EXPECT_NEAR(SecondsUntil(GS_WAITING_FOR_NEW_ROUND), 0.2, kSlack);
    // Comes while the next deal is already due. A second deal would move the chip two seats
    // instead of one, for example from 3 to 1 instead of 0.
    app.Adverts().FireInterstitialAdClosedAction();
    EXPECT_NEAR(SecondsUntil(GS_CARD_DISTRIBUTING_FIRST), 1, kSlack);
    EXPECT_EQ(Look(app).dealerChip, (dealer + 1) % 4);
}

TEST_F(SendavoRoundEnd, LeftDuringTheAdvertTheRoundResumesAtItsResult) {
    TurnAdvertsOn();
    PlayUntil([&] { return app.IsShown("Close advert"); });
    const std::string message = Screen().roundOverAlert->txtMessage->text;
    const std::string scored = RecordBytes(app);
    app.Wait(10);
    app.config.adverts.enabled = false;
    Reopen();
    EXPECT_TRUE(Screen().roundOverAlert->IsVisible());
    EXPECT_EQ(Screen().roundOverAlert->txtMessage->text, message);
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole records.
    EXPECT_TRUE(RecordBytes(app) == scored);
}

TEST_F(SendavoRoundEnd, TheAdvertAfterAGameChangesNothing) {
    TurnAdvertsOn();
    // No cool-down and a frequency of 1 make an advert due at this game's end.
    app.Adverts().SetInterstitialAdCoolDownTime(0);
    app.Adverts().SetInterstitialAdFrequency(1);
    PlayToALostGame();
    PlayUntil(GS_GAME_OVER);
    EXPECT_NEAR(app.SecondsUntil([&] { return app.IsShown("Close advert"); }), 0.2, kSlack);
    app.TapWhenReady("Close advert");
    app.Wait(10);
    EXPECT_TRUE(app.CanTap("Play Again"));
    EXPECT_EQ(app.Profile().SendavoGameLossCount(), 1);
}

TEST_F(SendavoRoundEnd, TheUsersSideLosesAtMinusSix) {
    PlayToALostGame();
    ExpectTheGameToEndFor(1);
}

TEST_F(SendavoRoundEnd, TheUsersSideWinsAtSix) {
    // Waits for a round in which the user's side already has the points it bid, but which is not
    // scored yet.
    PlayUntil([&] {
        return Game().IsOnBiddingSide(0) && Game().topDownPoint >= Game().bidValue &&
               Game().isTrumpShowed && !Game().isRoundScored;
    });
    // Set this late so that no earlier round can change it: the point for this round takes 5 to 6.
    SetScores(5, 0);
    PlayUntilOpen(*Screen().roundOverAlert);
    ExpectTheGameToEndFor(0);
}

TEST_F(SendavoRoundEnd, ANewGameDropsTheEndOfTheLastOne) {
    PlayToALostGame();
    PlayUntilOpen(*Screen().gameOverAlert);
    Controller().OnClickNewGame();
    EXPECT_FALSE(Screen().gameOverAlert->IsVisible());
    // Longer than the 5 seconds after which the dropped game would have ended and counted as a
    // loss.
    app.Wait(6);
    EXPECT_EQ(table.State(), GS_BIDDING_CALL);
    EXPECT_EQ(app.Profile().SendavoGameLossCount(), 0);
}

TEST_F(SendavoRoundEnd, ANewGameTakesItsLevelFromTheProfile) {
    EXPECT_EQ(Game().gameLevel, GameDataOffline::GAME_LEVEL_MEDIUM);
    // The level is read when a game starts, so the loss shows only after the new game below.
    app.Profile().SetSendavoGameLossCount(1);
    Controller().OnClickNewGame();
    EXPECT_EQ(Game().gameLevel, GameDataOffline::GAME_LEVEL_EASY);
}

}  // namespace
}  // namespace com::ravik::cardgames::sendavo
