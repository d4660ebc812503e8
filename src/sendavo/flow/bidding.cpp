// The auction, on the first four cards.

#include "sendavo/flow/game_controller.h"
#include "sendavo/steps/auction.h"

namespace com::ravik::cardgames::sendavo::controller {

void GameController::StartBidCall() {
    SetState(GS_BIDDING_CALL);
    steps::OpenAuction(*gameData);
    uiController->OnBiddingStarted(*gameData);
    TakeNextBidAfter(timeWaitStartBiddingRound);
}

void GameController::TakeNextBid(int seat) {
    // No turn to give means that the auction is closed, and the contract follows after a pause.
    if (!steps::GiveBiddingTurn(*gameData, seat)) {
        DelayAction(timeWaitCompleteBiddingPoints, [this] { CompleteBiddingPoints(); });
    } else if (gameData->IsUserTurn() && !isUserAutoBid) {
        // Nothing is scheduled here: the auction stands still until OnUserBid or OnUserPass takes
        // it on.
        uiController->bidView->SetMinValue(steps::OfferedBid(*gameData));
        uiController->bidView->Open(true);
    } else {
        TakeComputerBid();
    }
}

void GameController::TakeNextBidAfter(float wait) {
    // `seatToAsk` is read when the delay ends, not when it is set.
    DelayAction(wait, [this] { TakeNextBid(gameData->seatToAsk); });
}

void GameController::TakeComputerBid() {
    // Kept before the call is taken, so that the view is told who spoke even if the turn moves on.
    const int seat = gameData->nextPlayer;
    steps::TakeComputerCall(*gameData, Random());
    uiController->OnParticipantTookBid(*gameData, seat, gameData->GetCurrentBid(seat));
    // A finished auction skips the delay between bids.
    if (steps::IsAuctionOver(*gameData)) return TakeNextBid(gameData->seatToAsk);
    TakeNextBidAfter(timeWaitBidDelay);
}

void GameController::OnUserBid() {
    steps::TakeUserBid(*gameData, uiController->bidView->GetValue());
    TakeNextBidAfter(timeWaitBidDelay);
}

void GameController::OnUserPass() {
    steps::TakeUserPass(*gameData);
    // A pass moves on at once, while a bid is left on show for timeWaitBidDelay.
    TakeNextBid(gameData->seatToAsk);
}

void GameController::CompleteBiddingPoints() {
    // The contract is settled first, because the next test reads the bidder from it. A user on
    // auto bid has the trump named like a computer seat.
    resetValuesAfterBidRound();
    if (gameData->biddedPlayerNo == gameData->userSeatNo && !isUserAutoBid) {
        return showUserTrumpSettingView();
    }
    steps::NameComputerTrump(*gameData, Random());
    manageDouble();
}

void GameController::resetValuesAfterBidRound() { steps::SettleContract(*gameData); }

void GameController::UpdateBidView() {
    for (int seat = 0; seat < gameData->seatCount; ++seat) {
        // A real call of BID_MIN is told from the starting value by `maxBidded`, which then equals
        // it.
        const int call = gameData->GetCurrentBid(seat);
        // A seat stands at the lowest bid before it has said anything.
        const bool hasSpoken =
            call != GameDataOffline::BID_MIN || gameData->PlayerAt(seat).maxBidded == call;
        if (hasSpoken) uiController->OnParticipantTookBid(*gameData, seat, call);
    }
}

}  // namespace com::ravik::cardgames::sendavo::controller
