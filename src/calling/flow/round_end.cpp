/*
 * Scores a finished round, shows the result and leads on to the next round or the end of the game.
 * ShowScoreView does the scoring, and closing the table goes on to OfferRoundEndAdvert.
 * CompleteRound chooses between another deal and OnGameOver, and moves the dealer either way.
 */
#include "calling/flow/calling_controller.h"

#include <string>

namespace com::ravik::cardgames::calling {

using enum core::GameState;

namespace {

constexpr float kWaitBetweenRounds = 1;

/// Names all who share the first place, since the score table's title gives only the user's.
std::string WinnersLine(const GameData& game) {
    const std::vector<int> winners = game.GetGameWinners();
    std::string names;
    for (std::size_t i = 0; i < winners.size(); ++i) {
        // Three names read "A, B and C win".
        if (i > 0) names += i + 1 == winners.size() ? " and " : ", ";
        const Player* player = game.GetParticipantInSeat(winners[i]);
        names += player ? player->GetDisplayName() : "?";
    }
    // Only a single winner other than the user takes "wins".
    const bool isOneOther = winners.size() == 1 && winners.front() != game.userSeatNo;
    return names + (isOneOther ? " wins" : " win");
}

}  // namespace

void CallingController::ShowScoreView() {
    Enter(GS_RESULT_SHOWING);
    // The places below are read after the scoring, so that they take in this round.
    gameData->ScoreRound();
    NoteRoundScored();
    if (gameData->IsGameOver()) {
        uiController->UpdateFinalScores(*gameData, UserPlace());
        ShowGameOverToast();
        DelayAction(manners.waitToVibrate, [this] { uiController->Vibrate(); });
    } else {
        uiController->UpdateScores(*gameData, UserPlace());
        // A finished game does not take this way out, so its table is shown even in auto play.
        if (isUserAutoPlay && manners.autoPlaySkipsScores) return OnRoundComplete();
    }
    uiController->ShowScoreView(true);
}

void CallingController::ShowGameOverToast() {
    Toast& toast = *uiController->toastGameOver;
    toast.Object().SetActive(true);
    toast.isAutoHide = false;
    uiController->gameOverWinners->text = WinnersLine(*gameData);
    toast.Show("Game Over", Toast::BOTTOM, Toast::LONG);
}

void CallingController::OnClickCloseScoreView() {
    // Closing the table in the middle of a round does not move the game on.
    if (IsIn(GS_RESULT_SHOWING)) OfferRoundEndAdvert();
}

void CallingController::OnClickGlassPane() {
    if (!uiController->scoreView->IsVisible()) return;
    uiController->ShowScoreView(false);
    OnClickCloseScoreView();
}

void CallingController::CompleteRound() {
    uiController->OnRoundComplete(*gameData);
    if (gameData->IsGameOver()) {
        gameData->dealer = gameData->GetGameWinner();
        uiController->BadgeOf(*gameData, gameData->userSeatNo).SetActive(true);
        return OnGameOver(gameData->dealer);
    }
    Enter(GS_WAITING_FOR_NEW_ROUND);
    // The dealer moves on before the wait, so a game resumed in this state goes to ContinueRound
    // without moving it again.
    gameData->dealer = gameData->GetNextSeat(gameData->dealer);
    uiController->MoveDealerChips(*gameData);
    DelayAction(kWaitBetweenRounds, [this] { ContinueRound(); });
}

void CallingController::OnGameOver(int winner) {
    Enter(GS_GAME_OVER);
    CountGameOver(winner == gameData->userSeatNo);
    uiController->SeatViewOf(*gameData, winner).winEffectParticle->Play();
    // There is no chip animation to wait for, so its follow-up is called directly. It shows the
    // button only because GS_GAME_OVER was entered above.
    OnChipsToWinnerAnimationComplete();
}

void CallingController::OnChipsToWinnerAnimationComplete() {
    uiController->deckView->ResetDeckView();
    if (IsIn(GS_GAME_OVER)) uiController->playAgainButton->Object().SetActive(true);
}

}  // namespace com::ravik::cardgames::calling
