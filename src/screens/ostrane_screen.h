/*
 * Declares the final form of the calling screen for one game. It overrides the deal, the dealer
 * chip, the game's end and the menu, and supplies the call pop-up's closing that the base leaves
 * abstract. The remaining methods forward to inherited ones or stand in for chip and seat events.
 */
#pragma once

#include "screens/calling_screen.h"

namespace com::ravik::cardgames::ostrane::controller {

class GameViewController final : public screens::CallingScreen {
public:
    GameViewController();

    void OnCardDistributed(const IGameData& game, bool isAnimate, bool isDistributeSingle) override;
    void MoveDealerChips(const IGameData& game) override;
    void OnGameComplete(const IGameData& game) override;

    void OnClickDim2() { OnClickDim(); }
    void OnClickOpenMenu(const std::string& trigger) override;
    void OnClickOpenExitToLobbySubMenu(const std::string& trigger) { OnClickOpenSubMenu(trigger); }
    void OnClickPlayButtonSound() { PlayUISound(); }

    // Chips, and seats that come and go. No game here has either.

    void MoveChipsToWinner(const IGameData& game, int mappedWinner);
    // Does the work for the overload above, which only adds the participant count. The first
    // argument's type picks between them.
    void MoveChipsToWinner(int mappedWinner, int participantCount);
    void OnChipsMovedToRoundWinner(int chipIndex);
    void MoveChipsToPot(const IGameData& game, bool isAnimate);
    // The animation flag is dropped: the pot move is told false whatever the caller passes.
    void OnBetComplete(const IGameData& game, bool /*isAnimate*/) { MoveChipsToPot(game, false); }
    void MoveChipsToSeat(const IGameData& /*game*/) {}
    void OnCardsMovedToTrickWinnerHand(engine::GameObject& card) override;
    void OnUserJoinRunningTable(const IGameData& game);
    void OnParticipantLeftTable(const IGameData& game, int seat);
    void RemoveParitipantAtSeat(int slot);
    void OnParticipantActivated(const IGameData& game, int seat);
    void SetParticipantProfilePicture(const IGameData& game, int seat, engine::Sprite picture);

    bool hasTimer = false;

private:
    void JoinParticipantAtSeat(const IGameData& game, int seat, int slot) override;
    // Closes with the animated form of Hide.
    void CloseCallPopup() override { bidView->Hide(true); }
};

}  // namespace com::ravik::cardgames::ostrane::controller
