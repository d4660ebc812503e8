/*
 * Declares a calling screen whose menu hooks and bets do nothing, so that calls to them are
 * accepted without effect. What it does change is how participants join, how a private hand is
 * laid out and what happens when the game ends.
 */
#pragma once

#include "screens/calling_screen.h"

namespace com::ravik::cardgames::vornel::views {

class GameViewController final : public screens::CallingScreen {
public:
    GameViewController();

    void OnGameComplete(const IGameData& game) override;
    void OnParticipantBet(const IGameData& /*game*/, int /*seat*/, bool /*fireCompleteEvent*/,
                          bool /*isAnimate*/) {}

    // This table's menu is not animated.
    void OnClickCloseMenu() override {}
    // As this sets no isMenuOpen, the back button's extra call of OnClickDim is not brought about
    // from here.
    void OnClickOpenMenu(const std::string& /*trigger*/) override {}
    void OnClickOpenSubMenu(const std::string& /*subMenuTrigger*/) override {}
    void OnClickOpenExitToLobbySubMenu(const std::string& /*subMenuTrigger*/) {}

    void MoveChipsToWinner(const IGameData& /*game*/, int /*mappedWinner*/) { chipsCount = 0; }
    void MoveChipsToWinner(int /*mappedWinner*/, int /*participantCount*/) { chipsCount = 0; }
    void OnChipsMovedToRoundWinner(int chipIndex);

private:
    void JoinParticipantAtSeat(const IGameData& game, int seat, int slot) override;
    // Holds for each seat, so a resumed table leaves no hand out.
    bool IsDealtIn(const IGameData& /*game*/, int /*seat*/) const override { return true; }
    void CloseCallPopup() override { bidView->Close(); }
    void LayOutPrivateHand(HandView& hand) override;
};

}  // namespace com::ravik::cardgames::vornel::views
