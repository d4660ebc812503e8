#pragma once

#include "calling/flow/calling_controller.h"
#include "ostrane/ai/computer.h"
#include "ostrane/rules/game_data.h"

namespace com::ravik::cardgames::ostrane::controller {

/// The Ostrane table: five rounds, each with its calls. It counts wins, but no losses.
class GameController final : public calling::CallingControllerOf<GameDataOffline, ai::Computer> {
public:
    GameController();

    void SaveGame() override;
    void ResumeGame() override;

    // Nothing in the app calls these yet.
    /// Hurries a trick that has its winner; at any other time it does nothing.
    void SkipForward() override;
    void SetGameLength(int length) { gameData->gameLength = length; }
    void StartBettingOnResume() {}

private:
    void NewGame() override;
    void DealHands() override;

    /// From Resume until the table moves again.
    bool isResuming = false;
};

}  // namespace com::ravik::cardgames::ostrane::controller
