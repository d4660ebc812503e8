/*
 * Puts a saved table back on the screen and picks up play at the step its state names.
 * ContinueSavedGame restores the scores, redraws as much of the round as the state calls for, and
 * then joins the normal flow. Steps that the record already holds must not run twice, which is why
 * some branches leave out a count or a scoring. A state without a branch starts a new game.
 */
#include "calling/flow/calling_controller.h"

namespace com::ravik::cardgames::calling {

using enum core::GameState;

namespace {

// Time for the user to take in a resumed table.
constexpr float kWaitInTrick = 1;
constexpr float kWaitBetweenTricks = 1.5F;

}  // namespace

// `GameData::Validate` has checked a record in any of these states against what its state claims.
float CallingController::ContinueSavedGame() {
    uiController->OnResumeGame(*gameData);
    RestoreScores();
    switch (GetGameState()) {
        case GS_CARD_DISTRIBUTING:
            RedrawHands(false);
            AfterDistributeCards();
            break;
        case GS_BIDDING_CALL:
            // The calls start again from nextPlayer, even if some had been made.
            RedrawHands(false);
            StartBidCall();
            break;
        case GS_WAITING_PARTICIPANT_DECISION:
        case GS_WAITING_USER_DECISION:
        case GS_WAITING_TO_COMPARE:
        case GS_PARTICIPANT_PLAYING: return ResumeTrick();
        case GS_WAITING_FOR_TAKING_CARD:
        case GS_GAINER_TAKING_CARD: TrickRoundCompleteOnResume(); break;
        case GS_TRICK_ROUND_COMPLETE: return ResumeBetweenTricks();
        case GS_RESULT_SHOWING: ResumeAtScores(); break;
        case GS_WAITING_FOR_NEW_ROUND: ContinueRound(); break;
        default: NewGame();
    }
    return 0;
}

void CallingController::RestoreScores() {
    uiController->SetScores(*gameData, gameData->allScores);
    if (IsIn(GS_RESULT_SHOWING) && gameData->IsGameOver()) {
        uiController->SetFinalTitle(UserPlace());
    } else if (!gameData->allScores.empty()) {
        uiController->SetRoundTitle(UserPlace());
    }
}

void CallingController::RedrawHands(bool isDistributeSingle) {
    uiController->OnStartNewRound(*gameData);
    if (!gameData->AreAllTricksPlayed()) {
        uiController->OnCardDistributed(*gameData, false, isDistributeSingle);
    }
    uiController->HideParticipantInfoView(gameData->userSeatNo, *gameData);
}

// Repeats for the screen what CompleteBidCall and OnInitializedRound did before the save.
void CallingController::RedrawTricks(bool isDistributeSingle) {
    RedrawHands(isDistributeSingle);
    uiController->OnBiddingCompleted(*gameData);
    uiController->tableView->SetDragEnabled(true);
}

void CallingController::UpdateMiddleCardsOnResume() {
    // The cards lie in playing order, so three cards led by seat 2 belong to it and the two seats
    // after it.
    int seat = gameData->firstPlayingPlayer;
    for (const CardPtr& card : gameData->middleCards) {
        uiController->MoveCardFromHandToBoard(*gameData, seat, *card, false);
        seat = gameData->GetNextSeat(seat);
    }
}

float CallingController::ResumeTrick() {
    RedrawTricks(false);
    UpdateMiddleCardsOnResume();
    const bool hasSeatPlayed = IsIn(GS_PARTICIPANT_PLAYING);
    // The saved seat had laid its card but not handed on the turn. Only the record passes it here,
    // as the controller's PassTurn would also start the next step.
    if (hasSeatPlayed) gameData->PassTurn();
    const float wait = hasSeatPlayed && gameData->IsUserTurn() ? 0 : kWaitInTrick;
    PlayNextPlayerTrick(wait);
    return wait;
}

// The trick has its winner, and its cards are back in the deck.
void CallingController::TrickRoundCompleteOnResume() {
    RedrawTricks(true);
    Enter(GS_TRICK_ROUND_COMPLETE);
    // The saved states come before the count, so the trick is counted now.
    gameData->CountTrick();
    if (gameData->AreAllTricksPlayed()) return ShowScoreView();
    Enter(GS_WAITING_FOR_TRICK_ROUND_START);
    StartTrickRound();
}

float CallingController::ResumeBetweenTricks() {
    // A record in GS_TRICK_ROUND_COMPLETE has counted its trick already, so CountTrick is not
    // called.
    RedrawTricks(true);
    if (gameData->AreAllTricksPlayed()) {
        ShowScoreView();
        return 0;
    }
    DelayAction(kWaitBetweenTricks, [this] {
        gameData->trump = 0;
        StartTrickRound();
    });
    return kWaitBetweenTricks;
}

void CallingController::ResumeAtScores() {
    RedrawTricks(true);
    // ShowScoreView has already run ScoreRound for this round, so it is not repeated.
    NoteRoundScored();
    if (gameData->IsGameOver()) ShowGameOverToast();
    uiController->ShowScoreView(true);
}

}  // namespace com::ravik::cardgames::calling
