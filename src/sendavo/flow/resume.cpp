// Saving a game, and taking it up again where it stood.

#include "engine/base/log.h"
#include "sendavo/flow/game_controller.h"
#include "sendavo/steps/tricks.h"

namespace com::ravik::cardgames::sendavo::controller {

// Nothing is written when saving is off, before the record exists, or once the game is decided.
// IsGameOver is tested beside the state because the deciding score comes first: GS_GAME_OVER is
// noted only when the winner notice has closed, and a save in between would bring back the file
// that updateScore discarded.
void GameController::SaveGame() {
    if (!isSaveGame || !gameData || GetGameState() == GS_GAME_OVER || gameData->IsGameOver())
        return;
    engine::Log("Saving Game...");
    Saved().Save(*gameData);
}

void GameController::ResumeGame() {
    engine::LogDebug("Resume Game");
    const std::shared_ptr<GameDataOffline> saved = Saved().Load<GameDataOffline>();
    // The loaded game goes into a local first, so a failed load leaves the current record in place
    // for NewGame.
    if (!saved) return NewGame();
    // The file stays until a save replaces it, so that a crash from here on loses nothing.
    gameData = saved;
    engine::LogDebug("Resuming At: " + NameOf(GetGameState()));

    uiController->OnResumeGame(*gameData);
    uiController->UpdateScore(gameData->topDownScoreValue, gameData->leftRightScoreValue);
    ContinueSavedState();
}

// Groups the saved states by the stage from which play can be rebuilt. States not listed, such as
// GS_GAME_OVER, start a new game. GS_COMPARING needs no case, since Compare moves on from it
// before returning.
void GameController::ContinueSavedState() {
    switch (GetGameState()) {
        case GS_CARD_DISTRIBUTING:
        case GS_CARD_DISTRIBUTING_FIRST:
        case GS_BIDDING_CALL:
        case GS_TRUMP_SETUP_SHOWING: return ResumeContract();
        case GS_CARD_DISTRIBUTING_SECOND: return ResumeSecondSet();
        // The notice is not shown a second time; the round is replaced at once.
        case GS_INVALID_DIST_SHOWING: return startNewRoundAfterInvalidTrump();
        case GS_WAITING_PARTICIPANT_SINGLE_HAND:
        case GS_SINGLE_HAND_VIEW_SHOWING:
        case WAIT_FOR_TRICK_ROUNDS_START: return ResumeBeforeTricks();
        case START_TRICK_ROUND:
        case GS_WAITING_PARTICIPANT_DECISION:
        case GS_WAITING_USER_DECISION:
        case GS_PARTICIPANT_PLAYING:
        case GS_WAITING_TO_PLAY_NEXT_TRICK:
        case GS_WAITING_TO_COMPARE:
        case GS_WAITING_FOR_TAKING_CARD:
        case GS_GAINER_TAKING_CARD:
        case GS_TRICK_ROUND_COMPLETE: return ResumeTricks();
        case GS_WAITING_FOR_NEW_ROUND: return ContinueRound();
        default: return NewGame();
    }
}

// The open offer decides where to go on. With none, the user is either naming the trump or the
// auction is under way; with one, its dialog is opened again without the earlier wait.
void GameController::ResumeContract() {
    RedrawCards();
    RedrawBids();
    if (gameData->openOffer == Offer::None) {
        return GetGameState() == GS_TRUMP_SETUP_SHOWING ? showUserTrumpSettingView()
                                                        : ResumeBidCall();
    }
    // An offer open in this state means that the user has already named the trump, so the peeking
    // that setUserTrump allowed is restored and the selector stays shut.
    if (GetGameState() == GS_TRUMP_SETUP_SHOWING) LetUserPeek();
    gameData->openOffer == Offer::Double ? ShowDoublePopup() : ShowRedoublePopup();
}

void GameController::ResumeBidCall() {
    SetState(GS_BIDDING_CALL);
    // The auction goes on from the seat that was due to be asked, so bids already in the record
    // stand.
    TakeNextBid(gameData->seatToAsk);
}

// Draws the hands from the record without animation and joins the flow where the second deal ends,
// so nothing is dealt again.
void GameController::ResumeSecondSet() {
    RedrawCards();
    RedrawBids();
    uiController->trumpButton->SetType(gameData->trumpType);
    if (gameData->biddedPlayerNo == gameData->userSeatNo) LetUserPeek();
    AfterDistributeSecondSet();
}

void GameController::ResumeBeforeTricks() {
    RedrawCards();
    RedrawTrump();
    WritePointsBoard();
    // Once the single hand has been accepted, or the wait for the tricks has begun, the question
    // is settled and must not be put again.
    if (GetGameState() == WAIT_FOR_TRICK_ROUNDS_START || gameData->isSingleHandPlaying) {
        return WaitForTrickRoundsStart();
    }
    RedrawBids();
    ManageSingleHand();
}

void GameController::ResumeTricks() {
    // The saved state is kept here because the steps below work on the record, while the switch
    // must follow the state at which the game was left.
    const GameState state = GetGameState();
    // A computer seat's card is still in its hand while its showing of the trump is waited out.
    if (state == GS_PARTICIPANT_PLAYING && !gameData->isRoundScored) {
        // This comes before the redrawing, so that the hands are drawn without the card and
        // UpdateMiddleCardsOnResume finds it among the middle cards.
        steps::PutChosenCardOnTable(*gameData);
    }
    RedrawCards();
    RedrawBoard();
    RedrawTrump();
    // Skip can end a round in the middle of a trick and leaves the state as it was. A scored round
    // therefore goes to its result, whatever trick state was saved.
    if (gameData->isRoundScored) return EndRound();
    UpdateMiddleCardsOnResume();

    switch (state) {
        case START_TRICK_ROUND: steps::GiveTheLead(*gameData); return StartTrickRound(false);
        case GS_PARTICIPANT_PLAYING:
            // The seat's card is on the table by now, so the turn passes on. A user who is next
            // gets it at once; a computer seat waits a second.
            steps::AdvanceTurn(*gameData);
            return PlayNextPlayerTrick(gameData->IsUserTurn() ? 0 : kWaitInResumedTrick);
        // The touch is not waited for again: resuming counts as one.
        case GS_WAITING_TO_PLAY_NEXT_TRICK: return PlayNextTrickOnTouch();
        case GS_WAITING_FOR_TAKING_CARD:
        // Compare had finished before these states were noted, so the trick is completed without
        // being compared again.
        case GS_GAINER_TAKING_CARD: return TrickRoundCompleteOnResume();
        case GS_TRICK_ROUND_COMPLETE:
            if (steps::IsRoundPlayedOut(*gameData)) return EndRound();
            DelayAction(kWaitBeforeResumedLead, [this] { StartTrickRound(false); });
            return;
        // Covers a seat still to decide and a full trick still to be compared. PlayTrick tells
        // them apart from the record, by whether the trick is full.
        default: return PlayNextPlayerTrick(kWaitInResumedTrick);
    }
}

// Does the work of TrickRoundComplete, but goes to the score without the pause, as no cards are
// moving.
void GameController::TrickRoundCompleteOnResume() {
    SetState(GS_TRICK_ROUND_COMPLETE);
    steps::CompleteTrick(*gameData);
    steps::IsRoundPlayedOut(*gameData) ? EndRound() : StartTrickRound(false);
}

// Drawing the table as the record has it

void GameController::RedrawCards() {
    uiController->OnStartNewRound(*gameData);
    uiController->OnCardDistributed(*gameData, false, false);
    RedrawDoubles();
}

void GameController::RedrawDoubles() {
    if (gameData->doubleGivenPlayer != kNoSeat) {
        uiController->OnParticipantBidDouble(*gameData, gameData->doubleGivenPlayer);
    }
    if (gameData->redoubleGivenPlayer != kNoSeat) {
        uiController->OnParticipantBidRedouble(*gameData, gameData->redoubleGivenPlayer);
    }
}

void GameController::RedrawBids() {
    uiController->OnBiddingStarted(*gameData);
    UpdateBidView();
}

// A trump already shown is drawn open and needs nothing more. While it is hidden, only a user who
// won the bid may peek, and the seventh card in that user's hand is covered again if need be.
void GameController::RedrawTrump() {
    TrumpButtonView& button = *uiController->trumpButton;
    if (gameData->isTrumpShowed) return button.ShowTrumpImmediate(gameData->trumpType);
    button.SetType(gameData->trumpType);
    if (gameData->biddedPlayerNo != gameData->userSeatNo) return;
    LetUserPeek();
    button.SetVisible(true);
    CoverUsersSeventhCard();
}

void GameController::RedrawBoard() {
    uiController->tableView->SetDragEnabled(true);
    uiController->OnBiddingCompleted(*gameData);
    WritePointsBoard();
    MarkPairHolder();
    uiController->ShowSkipButton(gameData->isSkipOffered);
}

// The middle cards carry no seat here, so it is worked out from their order: the first belongs to
// the leader, the second to the seat playing after the leader, and so on. The list must therefore
// stay in playing order.
void GameController::UpdateMiddleCardsOnResume() {
    int seat = gameData->firstPlayingPlayer;
    for (const CardPtr& card : gameData->middleCards) {
        uiController->MoveCardFromHandToBoard(*gameData, seat, *card, false);
        seat = gameData->SeatPlayingAfter(seat);
    }
}

}  // namespace com::ravik::cardgames::sendavo::controller
