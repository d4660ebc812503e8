// What follows the auction: the user's trump, the double, the redouble and the single hand.

#include "sendavo/steps/offers.h"

#include <fmt/core.h>

#include "sendavo/flow/game_controller.h"
#include "sendavo/steps/auction.h"

namespace com::ravik::cardgames::sendavo::controller {

// The state is noted before the selector opens. A game saved while it is open comes back through
// ResumeContract, which opens it again if no offer is pending.
void GameController::showUserTrumpSettingView() {
    SetState(GS_TRUMP_SETUP_SHOWING);
    uiController->trumpSelectView->Open();
}

// The trump has to be in the record before LetUserPeek, which copies trumpType from it to the
// button.
void GameController::setUserTrump(int trump) {
    uiController->trumpSelectView->CloseImmediate();
    steps::NameUserTrump(*gameData, trump);
    LetUserPeek();
    manageDouble();
}

void GameController::LetUserPeek() {
    uiController->trumpButton->isPeekable = true;
    uiController->trumpButton->SetType(gameData->trumpType);
}

// There are three ways on. A seat returned by AskForDouble doubles at once and the redouble is
// settled next; an open Double offer puts the question to the user after a second; otherwise the
// second set is dealt.
void GameController::manageDouble() {
    const int doubler = steps::AskForDouble(*gameData, isUserAutoBid);
    if (doubler != kNoSeat) {
        showDoubleConfirmation(doubler);
        manageRedouble();
    } else if (gameData->openOffer == Offer::Double) {
        DelayAction(kWaitBeforeOffer, [this] { ShowDoublePopup(); });
    } else {
        DistributeCards(2);
    }
}

void GameController::ShowDoublePopup() {
    uiController->doubleView->Open(OfferText(messageDoubleFormat, messageDouble7thFormat));
}

void GameController::OnUserCalledDouble(bool flag) {
    // Without a double there is nothing to redouble, so a refusal goes straight to the second set.
    if (!flag) return DistributeCards(2);
    steps::Double(*gameData, gameData->userSeatNo);
    manageRedouble();
}

void GameController::showDoubleConfirmation(int player) {
    steps::Double(*gameData, player);
    uiController->OnParticipantBidDouble(*gameData, player);
}

void GameController::manageRedouble() {
    const int redoubler = steps::AskForRedouble(*gameData, isUserAutoBid);
    if (redoubler != kNoSeat) showRedoubleConfirmation(redoubler);
    // The open offer is checked even after a seat has redoubled. When it is not Redouble, the
    // round moves on to the second set.
    if (gameData->openOffer == Offer::Redouble) {
        DelayAction(kWaitBeforeOffer, [this] { ShowRedoublePopup(); });
    } else {
        DistributeCards(2);
    }
}

void GameController::ShowRedoublePopup() {
    uiController->redoubleView->Open(OfferText(messageDoubleFormat, messageDouble7thFormat));
}

void GameController::OnUserCalledRedouble(bool flag) {
    if (flag) steps::Redouble(*gameData, gameData->userSeatNo);
    DistributeCards(2);
}

void GameController::showRedoubleConfirmation(int player) {
    steps::Redouble(*gameData, player);
    uiController->OnParticipantBidRedouble(*gameData, player);
}

// A user whose bids are automatic is not asked, and play goes ahead as an ordinary round.
void GameController::ManageSingleHand() {
    if (isUserAutoBid) return AwaitTricks();
    uiController->singleHandView->Open(
        OfferText(singleHandMessageFormat, singleHandMessage7thFormat));
}

void GameController::OnUserCalledSingleHand(bool flag) {
    flag ? startSingleHandPlay() : AwaitTricks();
}

void GameController::startSingleHandPlay() {
    resetDataBeforeSingleHand();
    // The board is written after the record has changed, because ContractText and the point labels
    // depend on isSingleHandPlaying.
    WritePointsBoard();
    uiController->trumpButton->isPeekable = false;
    DelayAction(timeWaitInitRound, [this] { WaitForTrickRoundsStart(); });
}

void GameController::resetDataBeforeSingleHand() {
    steps::StartSingleHand(*gameData);
    removeOverLayFrom7ThCard();
}

// Appends "r" when the user is the bidder, so a display name of "You" with a bid of 18 gives "Your
// Bid : 18". Other names stay as they are. The format is picked at run time, hence fmt::runtime in
// place of the compile-time check.
std::string GameController::OfferText(const char* suitFormat, const char* seventhFormat) const {
    const int bidder = gameData->biddedPlayerNo;
    const std::string whose =
        gameData->GetDisplayNameFromUserPresp(bidder) + (bidder == gameData->userSeatNo ? "r" : "");
    return fmt::format(fmt::runtime(gameData->is7thCardTrump ? seventhFormat : suitFormat), whose,
                       gameData->bidValue);
}

}  // namespace com::ravik::cardgames::sendavo::controller
