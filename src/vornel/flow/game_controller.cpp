/*
 * Ties the Vornel rules to the shared calling flow: it supplies the profile counters, the length
 * of the game, the deal and the saving, and leaves the rest to the base class. The length lives in
 * both the record and the score view, so changes go through SetGameLength.
 */
#include "vornel/flow/game_controller.h"

#include "engine/runtime.h"
#include "vornel/ai/hand_exchange.h"
#include "vornel/rules/deal.h"

namespace com::ravik::cardgames::vornel::controller {
namespace {

using ::ravik::PlayerProfile;

constexpr flow::GameProfile kProfile{
    .plays = {&PlayerProfile::VornelGamePlayCount, &PlayerProfile::SetVornelGamePlayCount},
    .wins = {&PlayerProfile::VornelGameWinCount, &PlayerProfile::SetVornelGameWinCount},
    .losses = {&PlayerProfile::VornelGameLossCount, &PlayerProfile::SetVornelGameLossCount},
    .hasSavedGame = {&PlayerProfile::VornelHasSavedGame, &PlayerProfile::SetVornelHasSavedGame},
};

}  // namespace

GameController::GameController()
    : CallingControllerOf({.profile = kProfile, .saveName = "vornel"},
                          {.waitsBeforeUserLeads = false,
                           .waitToVibrate = 1.1F,
                           .autoPlaySkipsScores = true,
                           .missingCardError = "Card is null."}) {}

void GameController::NewGame() {
    // A game resumed earlier may have had another length, so both copies are set back before play
    // starts.
    SetGameLength(AbstractGameData::kWinningTotal);
    CallingController::NewGame();
}

void GameController::SetGameLength(int length) {
    gameData->gameLength = length;
    uiController->scoreView->SetGameLength(length);
}

void GameController::DealHands() {
    Deal(*gameData, GetRuntime().ports.random);
    // Must follow the deal, because it rates and may swap the dealt hands.
    ControlGameLevel();
}

void GameController::ControlGameLevel() {
    const int wins = Profile().VornelGameWinCount();
    // The namespace is spelled out because the member of the same name hides the free function.
    vornel::ControlGameLevel(*gameData, LevelFor(wins, Profile().VornelGameLossCount()));
}

void GameController::OnChipsToWinnerAnimationComplete() {
    if (gameData->GetGameWinner() == gameData->userSeatNo) {
        uiController->AddPotToUserChipsText(gameData->pot);
    }
    CallingController::OnChipsToWinnerAnimationComplete();
}

void GameController::SaveGame() {
    engine::LogDebug("Saving Game..");
    if (!gameData) {
        engine::LogDebug("game data is null. nothing to save");
    } else if (GetGameState() == GameState::GS_GAME_OVER) {
        engine::LogDebug("Game is in Game Over State");
    } else if (SaveRecord()) {
        engine::Log("Saving game completed");
    }
}

void GameController::ResumeGame() {
    const std::shared_ptr<calling::GameData> saved = LoadRecord();
    if (!saved) return NewGame();
    gameData = saved;
    // The record must be replaced first: this writes through gameData and shows the saved length.
    SetGameLength(gameData->gameLength);
    ContinueSavedGame();
}

}  // namespace com::ravik::cardgames::vornel::controller
