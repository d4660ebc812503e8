// The turns of a trick, and its way to the winner.

#include "sendavo/steps/tricks.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "sendavo/flow/game_controller.h"

namespace com::ravik::cardgames::sendavo::controller {

using engine::Wait;

// Noting the state first lets a game left during this wait resume at WaitForTrickRoundsStart,
// without another single-hand question.
void GameController::AwaitTricks() {
    SetState(WAIT_FOR_TRICK_ROUNDS_START);
    DelayAction(timeWaitInitRound, [this] { WaitForTrickRoundsStart(); });
}

void GameController::WaitForTrickRoundsStart() {
    SetState(START_TRICK_ROUND);
    uiController->tableView->SetDragEnabled(true);
    steps::GiveTheLead(*gameData);
    uiController->OnBiddingCompleted(*gameData);
    DelayAction(timeWaitStartPlayingTricks, [this] { StartTrickRound(false); });
}

void GameController::StartTrickRound(bool /*isAuto*/) {
    steps::StartTrick(*gameData);
    // The user may lead at once; a computer seat pauses so that the new trick can be seen to
    // begin.
    PlayNextPlayerTrick(gameData->IsUserTurn() ? 0 : timeWaitToStartTrickRound);
}

// The state is set before the routine starts, because PlayTrick gives up unless it finds this
// state. Stopping the previous routine keeps two turns from running side by side.
void GameController::PlayNextPlayerTrick(float delay) {
    SetState(GS_WAITING_PARTICIPANT_DECISION);
    StopRoutine(crCardPlay);
    crCardPlay = StartRoutine(PlayTrick(delay));
}

engine::Routine GameController::PlayTrick(float delay) {
    if (delay > 0) co_await Wait{delay};
    // The state may have changed during the wait, in which case this turn is no longer due.
    if (GetGameState() != GS_WAITING_PARTICIPANT_DECISION) co_return;

    // Fullness is tested before the seat, since the turn is passed on even after the last card.
    // Without automatic collecting, the trick stays here until CollectTricks is called.
    if (steps::IsTrickFull(*gameData)) {
        SetState(GS_WAITING_TO_COMPARE);
        if (isAutoCollectTricks) CollectTricks();
        co_return;
    }
    if (gameData->IsUserTurn()) {
        WaitForUserTurn();
        co_return;
    }

    WithdrawSkipInLastTrick();
    SetState(GS_PARTICIPANT_PLAYING);
    // The card is chosen but still in the hand while the trump is shown, so the user sees the
    // trump before the card it led to. A pair notice adds its own closing time and one second
    // more.
    if (PlayParticipantCardsWithComputer()) {
        showTrumpCard(false);
        co_await Wait{timeBotUnlockTrumpDelay};
        if (ShowPairAlert()) {
            co_await Wait{uiController->trumpAlertView->timeWaitToClose + kWaitAfterPairNotice};
        }
    }
    PutChosenCardOnTable("Card is null. Do Something");
    if (StopsForTouch()) co_return;

    // nextPlayer is still the seat that has just played, so the seat after it is looked up. If
    // that is the user, the pause is shortened.
    const bool isUserNext = gameData->GetNextSeat(gameData->nextPlayer) == gameData->userSeatNo;
    co_await Wait{timeWaitToNextTrick - (isUserNext ? timeWaitToNextTrickLessForUser : 0)};
    PassTheTurn(0);
}

void GameController::PassTheTurn(float delay) {
    steps::AdvanceTurn(*gameData);
    // This can run inside the very routine that crCardPlay refers to. The handles are emptied
    // first, so that PlayNextPlayerTrick does not stop the routine that is calling it.
    crCardPlay = crUserCardPlay = {};
    PlayNextPlayerTrick(delay);
}

bool GameController::PlayParticipantCardsWithComputer() {
    // Choosing a card can itself show the trump, so the flag is read before and after. A trump
    // that was open already gives false, and it is not announced again.
    const bool wasHidden = !gameData->isTrumpShowed;
    steps::ChooseComputerCard(*gameData, Random());
    return wasHidden && gameData->isTrumpShowed;
}

void GameController::PutChosenCardOnTable(const char* errorIfMissing) {
    const CardPtr card = steps::PutChosenCardOnTable(*gameData);
    if (!card) return engine::LogError(errorIfMissing);
    uiController->OnParticipantTookTurn(*gameData, gameData->nextPlayer, *card, true);
}

bool GameController::StopsForTouch() {
    // The card just played is not yet in the count, hence the one added: in a trick of four, a
    // count of 3 means that this was the fourth. The last card does not stop for a touch, so the
    // full trick goes on to be compared.
    const bool isLastCard = gameData->trickCompleteCount + 1 == gameData->CardsPerTrick();
    if (isAutoPlayTricks || gameData->isSingleHandPlaying || isLastCard) return false;
    SetState(GS_WAITING_TO_PLAY_NEXT_TRICK);
    return true;
}

void GameController::PlayNextTrickOnTouch() {
    if (IsPlayAt(GS_WAITING_TO_PLAY_NEXT_TRICK)) PassTheTurn(0);
}

bool GameController::IsPlayAt(GameState state) const {
    return GetGameState() == state && !gameData->isRoundScored;
}

// The user's turn

void GameController::WaitForUserTurn() {
    SetState(GS_WAITING_USER_DECISION);
    if (isUserAutoPlay) return PlayForUser();
    steps::BeginUserTurn(*gameData);
    const Cards& hand = gameData->playerCards[gameData->userSeatNo];
    // A user left with the seventh card alone has no other to play, so its cover comes off before
    // the turn is offered.
    if (hand.size() == 1 && hand.front()->is7thCard) {
        uiController->remove7thCardOverlayFromFrontCard(*hand.front());
    }
    uiController->OnUserTurn(*gameData);
}

// Runs straight through, without the pauses of a computer seat's turn. The wait is handed to
// PassTheTurn, so it falls at the start of the next turn.
void GameController::PlayForUser() {
    if (PlayParticipantCardsWithComputer()) {
        showTrumpCard(false);
        ShowPairAlert();
    }
    PutChosenCardOnTable("Card is null. Fix this");
    if (!StopsForTouch()) PassTheTurn(timeWaitToNextTrick);
}

// A drop counts only on the user's own turn, with automatic play off and a card that the rules
// allow. PlayParticipantCards changes the state at once, so a second drop in the same turn is
// ignored.
void GameController::CardInHanDropped(const cardgames::core::IHandView& view, int index) {
    if (!IsPlayAt(GS_WAITING_USER_DECISION) || isUserAutoPlay) return;
    if (!gameData->IsCardPlayable2(index, view.GetSeatNumber())) return;
    WithdrawSkipInLastTrick();
    PlayParticipantCards(index, view.GetSeatNumber());
}

void GameController::PlayParticipantCards(int cardIndex, int seat) {
    SetState(GS_PARTICIPANT_PLAYING);
    const CardPtr card = steps::PlayUserCard(*gameData, cardIndex);
    if (!card) {
        return engine::LogError(
            fmt::format("Card is null at seat {0} at {1} index in hand", seat, cardIndex));
    }
    uiController->OnParticipantTookTurn(*gameData, gameData->nextPlayer, *card, true);
    crUserCardPlay = DelayAction(timeWaitToNextTrick + timeWaitToNextTrickExtraAfterUser,
                                 [this] { PassTheTurn(0); });
}

// A full trick

void GameController::CollectTricks() {
    // Compare leaves this state before it returns, so a second call for the same trick does
    // nothing.
    if (!IsPlayAt(GS_WAITING_TO_COMPARE)) return;
    Compare();
    DelayAction(timeHighlightWinningPlayedSet, [this] { MoveGainedCardToPlayer(); });
}

void GameController::Compare() {
    SetState(GS_COMPARING);
    steps::CompareTrick(*gameData);
    // A single hand is played for tricks, so its board is not updated and it gets no Skip from
    // here.
    if (!gameData->isSingleHandPlaying) UpdatePoints();
    SetState(GS_WAITING_FOR_TAKING_CARD);
}

void GameController::MoveGainedCardToPlayer() {
    // The state must be set before the cards move, as the end of the animation is accepted in this
    // state alone.
    SetState(GS_GAINER_TAKING_CARD);
    soundController->PlaySoundEffect("takeCard");
    uiController->MoveCardToGainer(*gameData, true);
}

void GameController::OnCardMovedToGainerAnimationComplete() {
    // A finish that arrives after Skip has scored the round is dropped, so no new trick starts
    // behind the result.
    if (IsPlayAt(GS_GAINER_TAKING_CARD)) TrickRoundComplete();
}

void GameController::TrickRoundComplete() {
    SetState(GS_TRICK_ROUND_COMPLETE);
    steps::CompleteTrick(*gameData);
    // The next trick follows at once, while the last one stays in view for a second before the
    // score.
    if (!steps::IsRoundPlayedOut(*gameData)) return StartTrickRound(false);
    DelayAction(kWaitBeforeScore, [this] { EndRound(); });
}

}  // namespace com::ravik::cardgames::sendavo::controller
