/*
 * Checks the score table, the score boards and the end of a game by passing made-up results to the
 * screens and reading the texts they show. The score table is fed a flat list with four values to
 * a round, and is expected to work out the rows, the totals and the scroll position from it. Tests
 * that need a running game start it with a tap first.
 */
#include <gmock/gmock.h>

#include "screens/at_table.h"

namespace screens_test {
namespace {

std::string Line(const cardgames::views::RowView& row) {
    std::string line;
    for (const auto& column : row.txtColumns) line += (line.empty() ? "" : " ") + column->text;
    return line;
}

TEST(ScoreTable, ItsTitleNamesTheUsersPlace) {
    const struct {
        int rank;
        const char* afterRound;
        const char* afterGame;
    } kTitles[] = {
        {0, "Score - First Place", "Winner"}, {1, "Score - Second Place", "RunnerUp"},
        {2, "Score - Third Place", "Third"},  {3, "Score - Fourth Place", "Fourth"},
        {5, "Score - 5th Place", "5th"},      {-1, "Score", "Score"},
    };
    AtTable app{Game::Vornel};
    auto& screen = app.Find<CallingScreen>();
    // A reference to the live text, so each check below reads what the last call wrote.
    const std::string& title = screen.scoreView->txtTitle->text;
    for (const auto& expected : kTitles) {
        screen.UpdateScores(app.table.Record(), expected.rank);
        EXPECT_EQ(title, expected.afterRound);
        screen.UpdateFinalScores(app.table.Record(), expected.rank);
        EXPECT_EQ(title, expected.afterGame);
    }

    // Puts a winner's title up, so that the new game has something to clear.
    screen.SetFinalTitle(0);
    app.Tap("New Game");
    EXPECT_EQ(title, "Score") << "a new game has no winner yet";
    EXPECT_EQ(screen.scoreView->RowCount(), 0);
}

TEST(ScoreTable, IsRebuiltFromWholeRounds) {
    AtTable app{Game::Ostrane};
    auto& screen = app.Find<CallingScreen>();
    const auto& view = *screen.scoreView;
    // Nine values make two whole rounds of four, and the ninth is dropped. The second row is round
    // 02 with 4, 2.2, -3 and 13; the totals are 3.1 + 4 = 7.1, 4 + 2.2 = 6.2, -2 - 3 = -5 and 3 +
    // 13 = 16.
    screen.SetScores(app.table.Record(), {3.1F, 4, -2, 3, 4, 2.2F, -3, 13, 9});
    ASSERT_EQ(view.RowCount(), 2);
    EXPECT_EQ(Line(*view.GetRow(1)), "02 04 02.2 -03 13");
    EXPECT_EQ(Line(view.FinalScoreView()), "Total 07.1 06.2 -05 16");

    screen.SetScores(app.table.Record(), {});
    EXPECT_EQ(view.RowCount(), 0);
    EXPECT_EQ(Line(view.FinalScoreView()), "Total 00 00 00 00");
}

TEST(ScoreTable, ALongOneOpensOnItsNewestRowAndScrolls) {
    constexpr int kRounds = 24;
    AtTable app{Game::Vornel};
    app.Tap("New Game");
    auto& screen = app.Find<CallingScreen>();
    screen.SetScores(app.table.Record(), std::vector<float>(4 * kRounds, 1));
    const engine::GameObject& window = screen.scoreView->scrollRect->Object();
    // A row counts as in view when its middle, taken back into the window's own coordinates, lies
    // within the window's rectangle.
    const auto isInView = [&](int row) {
        app.WaitForControl("Close score");
        const engine::Vec2 point = screen.scoreView->GetRow(row)->Object().WorldPosition();
        return window.LocalRect().Contains(window.LocalToWorld().Invert(point));
    };

    // The first opening ends scrolled to the oldest row, so the second one shows that the table
    // goes back to the newest row each time it opens.
    for (int opening = 0; opening < 2; ++opening) {
        app.Tap("Score");
        EXPECT_TRUE(isInView(kRounds - 1));
        EXPECT_FALSE(isInView(0));
        for (int drag = 0; drag < 5; ++drag) {
            app.Drag(app.ScreenPoint(window), app.ScreenPoint(window) + engine::Vec2{0, 300});
        }
        EXPECT_TRUE(isInView(0));
        app.Tap("Close score");
    }
}

TEST(ScoreTable, ItsPaneDarkensAsTheGameHasItAndClosesIt) {
    for (const auto& [game, alpha] : {std::pair{Game::Vornel, 0.7F}, {Game::Ostrane, 0.5F}}) {
        AtTable app{game};
        EXPECT_FALSE(app.IsShown("Score"));
        app.Tap("New Game");
        app.Tap("Score");
        app.Wait(0.25F);
        // The colours are compared exactly, so the fade must be over within the 0.25 s.
        EXPECT_EQ(app.Find<CallingScreen>().glassPaneImage->color, engine::kClear.WithAlpha(alpha));
        app.TapAt({10, 400});
        EXPECT_FALSE(app.IsShown("Glass") || app.IsShown("Score table"));
    }
}

TEST(ScoreBoards, ShowEachSidesScoreWithItsSign) {
    AtTable app{Game::Sendavo};
    app.Tap("New Game");
    app.Find<SendavoScreen>().UpdateScore(2, -1);
    app.Step();
    const auto number = [&](const char* board) {
        return app.Object(board).Find("Number")->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(number("Us score"), "+2");
    // The sign is a true minus, not the hyphen that the score table uses.
    EXPECT_EQ(number("Them score"), "−1");
}

TEST(PointsBoard, DoesNotLeaveTwiceAfterARedeal) {
    AtTable app{Game::Sendavo};
    auto& screen = app.Find<SendavoScreen>();
    screen.OnBiddingCompleted(app.table.Record());
    // The board takes time to leave and is still shown right after this call. When bidding starts
    // again after it has gone, it must not come back to leave a second time.
    screen.OnBiddingStarted(app.table.Record());
    EXPECT_TRUE(app.IsShown("Points board"));
    app.Wait(1);
    screen.OnBiddingStarted(app.table.Record());
    EXPECT_FALSE(app.IsShown("Points board"));
}

}  // namespace

TEST_P(EveryTable, AGameWithAPotEndsInConfetti) {
    AtTable app{GetParam()};
    app.Tap("New Game");
    app.user.PlayToGameOver();
    // Lets the confetti of the real game end, so that what plays and what is reported later comes
    // from the direct call to OnGameComplete.
    app.Wait(5);
    app.HaltController();
    const Reports& reports = app.Listen();
    auto& screen = app.Find<TableScreen>();
    const auto& game = app.table.Record();
    const auto& confetti = *screen.SeatViewOf(game, game.GetGameWinner()).winEffectParticle;

    ASSERT_FALSE(confetti.IsPlaying());
    screen.OnGameComplete(game);
    EXPECT_TRUE(confetti.IsPlaying());
    EXPECT_EQ(reports.chips, GetParam() == Game::Vornel ? 0 : 1);
    app.Tap("Play Again");
    EXPECT_FALSE(confetti.IsPlaying());
}

}  // namespace screens_test
