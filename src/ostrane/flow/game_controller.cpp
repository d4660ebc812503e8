/*
 * Fits the shared calling controller to Ostrane with its profile counts, timings, deal, saving and
 * resuming. ResumeGame, NewGame and SkipForward share isResuming, which holds off skipping while a
 * resumed table stands still.
 */
#include "ostrane/flow/game_controller.h"

#include "engine/runtime.h"
#include "ostrane/rules/deal.h"

namespace com::ravik::cardgames::ostrane::controller {
namespace {

using ::ravik::PlayerProfile;

// The empty `losses` has a null getter, at which AddOne stops. A lost game still adds to the
// session's completed games.
constexpr flow::GameProfile kProfile{
    .plays = {&PlayerProfile::OstraneGamePlayCount, &PlayerProfile::SetOstraneGamePlayCount},
    .wins = {&PlayerProfile::OstraneGameWinCount, &PlayerProfile::SetOstraneGameWinCount},
    .losses = {},
    .hasSavedGame = {&PlayerProfile::OstraneHasSavedGame, &PlayerProfile::SetOstraneHasSavedGame},
};

}  // namespace

GameController::GameController()
    : CallingControllerOf({.profile = kProfile,
                           .saveName = "ostrane",
                           .logMissingAdManager = engine::LogError,
                           .logsFocus = true},
                          {.waitsBeforeUserLeads = true,
                           .waitToVibrate = 1.25F,
                           .autoPlaySkipsScores = false,
                           .missingCardError = "Card is null. Fix this"}) {}

void GameController::NewGame() {
    // New Game drops the pending wait that would have cleared this flag, and SkipForward would
    // stay blocked if it were left set.
    isResuming = false;
    CallingController::NewGame();
}

void GameController::DealHands() { Deal(*gameData, GetRuntime().ports.random); }

void GameController::SaveGame() {
    engine::LogDebug("Saving Game..");
    if (SaveRecord()) engine::LogDebug("Saving game completed");
}

void GameController::ResumeGame() {
    isResuming = true;
    if (const std::shared_ptr<calling::GameData> saved = LoadRecord()) {
        gameData = saved;
        const float standstill = ContinueSavedGame();
        // A standstill of 1.5 seconds keeps the flag set for that long, while 0 clears it at once.
        isResuming = standstill > 0;
        if (isResuming) DelayAction(standstill, [this] { isResuming = false; });
    } else {
        NewGame();
    }
}

void GameController::SkipForward() {
    if (isResuming) return;
    const GameState state = GetGameState();
    engine::LogDebug("Skip Forward: " + NameOf(state));
    if (state == GameState::GS_COMPARING || state == GameState::GS_WAITING_FOR_TAKING_CARD) {
        // The trick routine is stopped first, or it could carry on with the cards that are moved
        // here. The state is then GS_GAINER_TAKING_CARD, from which another call can finish the
        // trick.
        StopRoutine(crCardPlay);
        uiController->deckView->StopAllCardsAnim();
        gameData->gameDataState = GameState::GS_GAINER_TAKING_CARD;
        uiController->MoveCardToGainer(*gameData, false);
    } else if (state == GameState::GS_GAINER_TAKING_CARD) {
        uiController->deckView->StopAllCardsAnim();
        uiController->HandViewOf(*gameData, gameData->GetLastTrickWinner())
            .UpdateWonCards(GameDataOffline::TRICK_PER_TRICK_ROUND, false);
        TrickRoundComplete();
    }
}

}  // namespace com::ravik::cardgames::ostrane::controller
