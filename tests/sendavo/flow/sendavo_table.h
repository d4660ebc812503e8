#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "driver/resume_check.h"
#include "driver/user.h"
#include "sendavo/flow/game_controller.h"

namespace com::ravik::cardgames::sendavo {

using driver::App;
using testing::IsEmpty;
using enum GameState;

inline constexpr driver::Game kGame = driver::Game::Sendavo;

inline controller::GameController& ControllerOf(const App& app) {
    return *app.Object("Game controller").GetComponent<controller::GameController>();
}

/// The table's own record, for a test to read and to arrange.
inline GameDataOffline& RecordOf(const App& app) {
    return const_cast<GameDataOffline&>(*ControllerOf(app).GetGameData());
}

/// A computer seat has had the trump shown, and its card is still in its hand.
inline bool IsShowingTrump(const GameDataOffline& game) {
    return game.gameDataState == GS_PARTICIPANT_PLAYING &&
           std::ssize(game.middleCards) == game.trickCompleteCount;
}

/// A fresh install with a game just begun, and a user who passes and declines unless told not to.
class SendavoTable : public testing::Test {
protected:
    using Condition = std::function<bool()>;

    /// A wait ends in the first frame after its time.
    static constexpr double kSlack = 2.5 * App::kFrame;
    /// For a dialog that closes itself to leave.
    static constexpr double kClosingTime = 0.5;

    void SetUp() override { app.StartGame(kGame); }
    void TearDown() override { EXPECT_THAT(app.log.errors, IsEmpty()); }

    controller::GameController& Controller() const { return ControllerOf(app); }
    views::GameViewController& Screen() const { return *Controller().uiController; }
    GameDataOffline& Game() const { return RecordOf(app); }
    bool HasSavedGame() const {
        EXPECT_EQ(app.outside.files.Exists("sendavo"), app.Profile().SendavoHasSavedGame());
        return app.Profile().SendavoHasSavedGame();
    }

    /// Through as many rounds as it takes: the scores are wiped after each, so the game goes on.
    void PlayUntil(const Condition& condition) {
        user.PlayUntil(
            [&] {
                if (condition()) return true;
                if (table.State() == GS_WAITING_FOR_NEW_ROUND) SetScores(0, 0);
                return false;
            },
            5 * 3600);
    }
    void PlayUntil(GameState state) {
        PlayUntil([&] { return table.State() == state; });
    }
    void PlayUntilOpen(const ui::BasePopupView& popup) {
        PlayUntil([&] { return popup.IsVisible(); });
    }
    void SetScores(int ours, int theirs) const {
        Game().topDownScoreValue = ours;
        Game().leftRightScoreValue = theirs;
    }
    /// To the result of a single hand that the user loses at -5.
    void PlayToALostGame() {
        user.habits.playsSingleHand = 100;
        PlayUntil([&] { return Game().HasSingleHandLost(); });
        SetScores(-5, 0);
        PlayUntilOpen(*Screen().roundOverAlert);
    }
    void Reopen() {
        app.Restart();
        app.ResumeGame(kGame);
    }

    /// Without the user.
    double SecondsUntil(GameState state) {
        return app.SecondsUntil([&] { return table.State() == state; });
    }
    double SecondsUntilOpen(const ui::BasePopupView& popup) {
        return app.SecondsUntil([&] { return popup.IsVisible(); });
    }
    double SecondsUntilNextCard() {
        const std::size_t cards = Game().middleCards.size();
        return app.SecondsUntil([&] { return Game().middleCards.size() > cards; });
    }

    /// Such as "Call Right : 18 (2X) 3 0".
    std::string PointsBoard() const {
        return Screen().tlBidderInfo->LabelText() + " " + Screen().tlBidInfo->LabelText() + " " +
               Screen().tlOurPoints->LabelText() + " " + Screen().tlTheirtPoints->LabelText();
    }
    std::string NameOfSeat(int seat) const {
        return std::array{"You", "Right", "Partner", "Left"}.at(seat);
    }
    CardView& ViewOf(int rawValue) const { return Screen().deckView->GetCardView(rawValue - 1); }
    bool IsTrumpFaceUp() const { return Screen().trumpButton->animator->GetBool("isRevealed"); }

    App app;
    driver::Table table{app};
    driver::User user{app, 1, driver::Habits::Cautious()};
};

}  // namespace com::ravik::cardgames::sendavo
