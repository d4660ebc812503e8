// The showing of the hidden trump, and the pair that it may bring to light.

#include "sendavo/flow/game_controller.h"
#include "sendavo/steps/offers.h"
#include "sendavo/steps/tricks.h"

namespace com::ravik::cardgames::sendavo::controller {

// The null test must stay first: the last check dereferences `gameData`, and short-circuiting
// keeps it from running without a game.
bool GameController::MayUserAskForTrump() const {
    return gameData && IsPlayAt(GS_WAITING_USER_DECISION) && steps::MayUserAskForTrump(*gameData);
}

// The order matters. The step changes the game state first, then the trump is shown and the pair
// settled, so that the alert finds `pairHolder` up to date. The cards are greyed last, from the
// final state.
void GameController::OnClickTrumpButton() {
    if (!MayUserAskForTrump()) return;
    steps::AskForTrump(*gameData);
    showTrumpCard(true);
    ShowPairAlert();
    uiController->DisableUnplayableCards(*gameData, gameData->userSeatNo);
}

// A single hand is played without a trump (`trumpType` is -1), so there is nothing to reveal and
// no pair to look for.
void GameController::showTrumpCard(bool isTrumpButtonClicked) {
    if (gameData->isSingleHandPlaying) return;
    checkPair(isTrumpButtonClicked);
    uiController->trumpButton->ShowTrump(gameData->trumpType);
    removeOverLayFrom7ThCard();
}

// Points are redrawn only when the step reports a pair; otherwise the display is left alone.
bool GameController::checkPair(bool isTrumpButtonClicked) {
    if (!steps::AnnouncePair(*gameData, isTrumpButtonClicked)) return false;
    UpdatePoints();
    return true;
}

bool GameController::ShowPairAlert() {
    const int holder = gameData->pairHolder;
    if (holder == kNoSeat) return false;
    uiController->trumpAlertView->Open(
        "Trump", gameData->GetDisplayNameFromUserPresp(holder) + " got Marriage");
    MarkPairHolder();
    return true;
}

void GameController::MarkPairHolder() {
    if (gameData->pairHolder == kNoSeat) return;
    uiController->BadgeOf(*gameData, gameData->pairHolder).imgMarriage->Object().SetActive(true);
}

void GameController::removeOverLayFrom7ThCard() {
    const CardPtr card = steps::TurnUpSeventhCard(*gameData);
    if (!card) return;
    uiController->remove7thCardOverlayFromFrontCard(*card);
    // The hand is redrawn only if the user is the bidder, whose card was turned up.
    if (gameData->biddedPlayerNo == gameData->userSeatNo)
        uiController->OnUserCardsSorted(*gameData);
}

}  // namespace com::ravik::cardgames::sendavo::controller
