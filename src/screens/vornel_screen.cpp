/*
 * Adapts the calling screen to a table where badges stay hidden during play. Joining hides each
 * badge and fills in names and pictures for all but the user, and the end of the game shows the
 * user's badge with the winner's effect.
 */
#include "screens/vornel_screen.h"

namespace com::ravik::cardgames::vornel::views {

GameViewController::GameViewController() : CallingScreen({.alpha = 0.7F, .seconds = 0.2F}) {
    // Set in the body, since an inherited member cannot stand in the initializer list.
    distScaleFactor = 4;
}

void GameViewController::JoinParticipantAtSeat(const IGameData& game, int seat, int slot) {
    BadgeAt(slot).SetActive(false);
    BadgeAt(slot).tlRoundRect->SetVisible(false);
    if (seat != game.GetUserSeat()) ShowNameAndPicture(game, seat);
}

void GameViewController::LayOutPrivateHand(HandView& hand) {
    CallingScreen::LayOutPrivateHand(hand);
    hand.ShowAllActiveCardsBack(false);
}

void GameViewController::OnGameComplete(const IGameData& game) {
    ShowParticipantInfoView(game.GetUserSeat(), game);
    PlayWinEffect(game);
}

void GameViewController::OnChipsMovedToRoundWinner(int /*chipIndex*/) {
    if (--chipsCount == 0) FireChipsToWinnerAnimationComplete();
}

}  // namespace com::ravik::cardgames::vornel::views
