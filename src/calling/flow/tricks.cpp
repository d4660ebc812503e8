/*
 * Runs the tricks of a round as a chain of short steps. PlayNextPlayerTrick starts PlayTrick,
 * which reads from the record whether to collect a full trick, wait for the user or play for a
 * computer seat, and PassTurn starts the next step. The user's own card comes in through
 * CardInHanDropped, and the chain resumes after a collected trick through
 * OnCardMovedToGainerAnimationComplete. Both handlers go by the state, so it must be set before
 * they can be called.
 */
#include "calling/flow/calling_controller.h"
#include "engine/base/errors.h"

namespace com::ravik::cardgames::calling {

using enum core::GameState;

namespace {

constexpr float kWaitAfterLastTrick = 1;

}  // namespace

void CallingController::StartTrickRound() {
    gameData->ResetValueForNewTrickRound();
    // A user who leads can play at once, unless Manners asks for the wait.
    const bool waits = manners.waitsBeforeUserLeads || !gameData->IsUserTurn();
    PlayNextPlayerTrick(waits ? timeWaitToStartTrickRound : 0);
}

void CallingController::PlayNextPlayerTrick(float delay) {
    Enter(GS_WAITING_PARTICIPANT_DECISION);
    // A step still pending is stopped, so that two do not run side by side.
    StopRoutine(crCardPlay);
    const engine::RoutineId started = StartRoutine(PlayTrick(delay));
    // With no delay the routine may already have ended, and started the next seat's.
    if (IsRoutineRunning(started)) crCardPlay = started;
}

/// One step of a trick: one seat's card, or the collection of all four.
engine::Routine CallingController::PlayTrick(float delay) {
    if (delay > 0) co_await engine::Wait{delay};
    // The state may have changed during the wait, and this step is then out of date.
    if (!IsIn(GS_WAITING_PARTICIPANT_DECISION)) co_return;

    const int seat = gameData->nextPlayer;
    if (gameData->IsTrickFull() && !isAutoCollectTricks) {
        Enter(GS_WAITING_TO_COMPARE);
    } else if (gameData->IsTrickFull()) {
        Compare();
        co_await engine::Wait{timeHighlightWinningPlayedSet};
        MoveGainedCardToPlayer();
    } else if (gameData->IsUserTurn()) {
        WaitForUserTurn();
    } else {
        Enter(GS_PARTICIPANT_PLAYING);
        PlayParticipantCardsWithComputer(seat);
        const bool isUserNext = gameData->GetNextSeat(seat) == gameData->userSeatNo;
        const float less = isUserNext ? timeWaitToNextTrickLessForUser : 0;
        co_await engine::Wait{timeWaitToNextTrick - less};
        // This must stay last: it stops the routine in crCardPlay, which may be this one.
        PassTurn(0);
    }
}

void CallingController::PlayParticipantCardsWithComputer(int seat) {
    const int trickValue = ChooseCard(seat);
    ShowPlayedCard(seat, gameData->LayChosenCard(seat, trickValue));
}

void CallingController::WaitForUserTurn() {
    Enter(GS_WAITING_USER_DECISION);
    if (isUserAutoPlay) {
        PlayParticipantCardsWithComputer(gameData->userSeatNo);
        return PassTurn(timeWaitToNextTrick);
    }
    // The routine ends after this, and play goes on when CardInHanDropped accepts a card.
    gameData->MarkPlayableCards();
    uiController->OnUserTurn(*gameData);
}

void CallingController::CardInHanDropped(const core::IHandView& view, int index) {
    const int seat = view.GetSeatNumber();
    // A second drop fails here, as PlayParticipantCards has already left GS_WAITING_USER_DECISION.
    if (!IsUserTurn() || seat != gameData->userSeatNo) return;
    if (gameData->IsCardPlayable2(index, seat)) PlayParticipantCards(index, seat);
}

void CallingController::PlayParticipantCards(int cardIndex, int seat) {
    Enter(GS_PARTICIPANT_PLAYING);
    ShowPlayedCard(seat, gameData->PlayCardAt(cardIndex));
    crUserCardPlay = DelayAction(timeWaitToNextTrick + timeWaitToNextTrickExtraAfterUser,
                                 [this] { PassTurn(0); });
}

void CallingController::ShowPlayedCard(int seat, const CardPtr& card) {
    // Without a card nothing is drawn, yet the callers still pass the turn.
    if (card) return uiController->OnParticipantTookTurn(*gameData, seat, *card, true);
    if constexpr (engine::kDebugBuild) engine::LogError(manners.missingCardError);
}

void CallingController::PassTurn(float delay) {
    gameData->PassTurn();
    PlayNextPlayerTrick(delay);
}

void CallingController::Compare() {
    Enter(GS_COMPARING);
    gameData->AwardTrick();
    // Entered after AwardTrick, so a game resumed in this state already has its winner.
    Enter(GS_WAITING_FOR_TAKING_CARD);
}

void CallingController::MoveGainedCardToPlayer() {
    // The state comes first, because the report of the animation's end counts only in it.
    Enter(GS_GAINER_TAKING_CARD);
    soundController->PlaySoundEffect("takeCard");
    uiController->MoveCardToGainer(*gameData, true);
}

void CallingController::OnCardMovedToGainerAnimationComplete() {
    if (IsIn(GS_GAINER_TAKING_CARD)) TrickRoundComplete();
}

void CallingController::TrickRoundComplete() {
    Enter(GS_TRICK_ROUND_COMPLETE);
    uiController->OnTrickRoundComplete(*gameData);
    // The count must rise before the test below, so that the last trick ends the round.
    gameData->CountTrick();
    if (!gameData->AreAllTricksPlayed()) return StartTrickRound();
    DelayAction(kWaitAfterLastTrick, [this] { ShowScoreView(); });
}

void CallingController::CollectTricks() { throw engine::NotImplementedError("CollectTricks"); }

void CallingController::PlayNextTrickOnTouch() {
    throw engine::NotImplementedError("PlayNextTrickOnTouch");
}

}  // namespace com::ravik::cardgames::calling
