#pragma once

#include "calling/flow/calling_controller.h"
#include "vornel/ai/computer.h"
#include "vornel/rules/game_data.h"

namespace com::ravik::cardgames::vornel::controller {

/// The Vornel table: a race to a total, in which a deal may be evened out before it is shown.
class GameController final : public calling::CallingControllerOf<GameDataOffline, ai::Computer> {
public:
    GameController();

    void SaveGame() override;
    void ResumeGame() override;
    void OnChipsToWinnerAnimationComplete() override;

    // Nothing in the app calls these yet.
    void OnInterstitialAdClosed() { OnRoundComplete(); }
    void OnChipsToPotAnimationComplete() { CompleteBetting(); }
    /// There is never a pot to restore.
    void StartBettingOnResume() {}

private:
    void NewGame() override;
    void SetGameLength(int length);
    void DealHands() override;
    void ControlGameLevel();
};

}  // namespace com::ravik::cardgames::vornel::controller
