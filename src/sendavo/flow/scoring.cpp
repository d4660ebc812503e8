// The points board, Skip, and the end of a round and of a game.

#include "sendavo/steps/scoring.h"

#include <fmt/core.h>

#include <cstdlib>

#include "sendavo/flow/game_controller.h"

namespace com::ravik::cardgames::sendavo::controller {
namespace {

/// Such as "18 - 2 (2X)": the bid, what the pair made of it, and the stakes.
std::string ContractText(const GameDataOffline& game) {
    if (game.isSingleHandPlaying) return "SingleHand";
    const int pair = game.bidExtraValue;
    // The bid value already includes the pair's change, so it is taken out again. A value of 16
    // with a change of -2 gives 16 - (-2) = 18 and the text "18 - 2"; 20 with +4 gives "16 + 4". A
    // factor of 1 adds no stakes.
    std::string text = std::to_string(game.bidValue - pair);
    if (pair != 0) text += fmt::format(" {} {}", pair > 0 ? '+' : '-', std::abs(pair));
    if (game.scoreFactor > 1) text += fmt::format(" ({}X)", game.scoreFactor);
    return text;
}

}  // namespace

// Skip appears as soon as the rest of the tricks cannot change the outcome, as judged after each
// compared trick outside a single hand.
void GameController::UpdatePoints() {
    WritePointsBoard();
    if (steps::IsRoundDecided(*gameData)) OfferSkip(true);
}

void GameController::WritePointsBoard() {
    const GameDataOffline& game = *gameData;
    const std::string declarer = game.GetDisplayNameFromUserPresp(steps::Declarer(game));
    uiController->tlBidderInfo->SetLabelText(fmt::format(bidderInfoFormat, declarer));
    uiController->tlBidInfo->SetLabelText(ContractText(game));
    // A single hand is played for tricks, so the board counts no points in it.
    const auto counted = [&](int points) {
        return std::to_string(game.isSingleHandPlaying ? 0 : points);
    };
    uiController->tlOurPoints->SetLabelText(counted(game.topDownPoint));
    uiController->tlTheirtPoints->SetLabelText(counted(game.leftRightPoint));
}

void GameController::OfferSkip(bool isOffered) {
    steps::OfferSkip(*gameData, isOffered);
    uiController->ShowSkipButton(isOffered);
}

// Called just before a card is played. When the count is one short of a full round, the last trick
// is on and skipping would save nothing.
void GameController::WithdrawSkipInLastTrick() {
    if (gameData->trickRoundCount + 1 == GameDataOffline::TRICK_ROUND_PER_ROUND) OfferSkip(false);
}

void GameController::OnClickSkipButton() {
    uiController->HideUserTurnNotifier();
    // Pending turns are stopped before scoring, or a waiting routine could play another card into
    // a round that is over.
    StopAllRoutines();
    EndRound();
}

// The common end of a round, reached by Skip, by the last trick and by resuming a scored round.
void GameController::EndRound() {
    OfferSkip(false);
    ClearCardsAway();
    updateScore(false);
}

void GameController::updateScore(bool /*onResume*/) {
    // Scoring comes first, since the game-over test, the totals on screen and the message are all
    // read from the scored record.
    steps::ScoreRound(*gameData);
    NoteRoundScored();
    // A finished game is never saved, so an earlier save of it would outlive it.
    if (gameData->IsGameOver()) Saved().DiscardIfAny();
    uiController->UpdateScore(gameData->topDownScoreValue, gameData->leftRightScoreValue);
    if (isAutoCompleteRound) return OnRoundComplete();
    uiController->ShowGlassPane();
    uiController->roundOverAlert->Open(steps::RoundMessage(*gameData));
}

void GameController::OnClickRoundOverOkButton() {
    // The first click closes the dialog, so a second one stops here and cannot offer the advert
    // twice.
    if (!uiController->roundOverAlert->IsVisible()) return;
    uiController->HideGlassPane();
    uiController->roundOverAlert->CloseImmediate();
    OfferRoundEndAdvert();
}

// The deal is passed before the wait, not after it. A game saved during the wait already has the
// new dealer, so resuming needs just ContinueRound and the deal does not move twice.
void GameController::CompleteRound() {
    uiController->OnRoundComplete(*gameData);
    if (gameData->IsGameOver()) return AnnounceWinner();
    SetState(GS_WAITING_FOR_NEW_ROUND);
    steps::PassTheDeal(*gameData);
    uiController->MoveDealerChips(*gameData);
    DelayAction(kWaitBeforeNextRound, [this] { ContinueRound(); });
}

void GameController::AnnounceWinner() {
    const int user = gameData->userSeatNo;
    const int winner = gameData->GetGameWinner();
    uiController->BadgeOf(*gameData, user).SetActive(true);
    uiController->gameOverAlert->SetTitle(winner == user ? "You Won !" : "You Lost !");
    // The state is not GS_GAME_OVER yet; OnGameOver notes it when the notice closes.
    uiController->gameOverAlert->OpenAndClose(kGameOverNoticeTime,
                                              [this, winner] { OnGameOver(winner); });
}

void GameController::OnGameOver(int winner) {
    // A repeated call would count the game twice. The first test also drops a late call when the
    // record no longer holds a finished game.
    if (!gameData->IsGameOver() || GetGameState() == GS_GAME_OVER) return;
    SetState(GS_GAME_OVER);
    steps::GiveDealTo(*gameData, winner);
    CountGameOver(winner == gameData->userSeatNo);
    for (const int seat : {winner, gameData->GetPartnerSeat(winner)}) {
        uiController->SeatViewOf(*gameData, seat).winEffectParticle->Play();
    }
    ClearCardsAway();
    OnChipsToWinnerAnimationComplete();
}

void GameController::OnChipsToWinnerAnimationComplete() {
    uiController->deckView->ResetDeckView();
    // The deck is reset in any state, but the play-again button and the advert belong to a
    // finished game.
    if (GetGameState() != GS_GAME_OVER) return;
    uiController->playAgainButton->Object().SetActive(true);
    uiController->animPointsBoard->AnimateReverse();
    DelayAction(kWaitBeforeAdvert, [this] {
        // The manager is tested when the delay has run out, not when it is set.
        if (adManager) adManager->ShowInterstitialAdInOffline(*this, [] {});
    });
}

}  // namespace com::ravik::cardgames::sendavo::controller
