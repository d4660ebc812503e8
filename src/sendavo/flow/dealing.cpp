// A new game, its rounds, and the two sets of four cards that each is dealt in.

#include "sendavo/steps/dealing.h"

#include "engine/runtime.h"
#include "sendavo/flow/game_controller.h"
#include "sendavo/steps/offers.h"

namespace com::ravik::cardgames::sendavo::controller {
namespace {

// Any other kind gives an empty text, never null.
const char* InvalidDealMessage(int kind) {
    switch (kind) {
        case GameDataOffline::NO_7TH_CARD_POINT: return "7th trump & No trump point";
        case GameDataOffline::ONLY_ONE_7TH_CARD: return "7th trump & only 1 trump card";
        case GameDataOffline::OPPONENT_NO_TRUMP_CARD: return "All trump cards in one side";
        default: return "";
    }
}

}  // namespace

void GameController::OnClickNewGame() {
    // The old game's cards go back before the base class handles the click; there may be no game
    // yet.
    if (gameData) steps::ReturnCardsToDeck(*gameData);
    TableController::OnClickNewGame();
}

void GameController::NewGame() {
    // Left to close by themselves, these two would deal again or end the new game.
    uiController->invalidDistribution->CloseImmediate();
    uiController->gameOverAlert->CloseImmediate();

    CountNewGame();
    steps::StartGame(*gameData);
    setGameLevel();
    uiController->OnStartNewGame(*gameData);
    NewRound();
}

void GameController::setGameLevel() {
    steps::SetGameLevel(*gameData, Profile().SendavoGameWinCount(),
                        Profile().SendavoGameLossCount());
}

void GameController::NewRound() {
    steps::StartRound(*gameData);
    uiController->OnStartNewRound(*gameData);
    DistributeCards(1);
}

// Unlike NewRound, this puts the cards back in the deck before it starts the round.
void GameController::ContinueRound() {
    steps::ReturnCardsToDeck(*gameData);
    steps::StartRound(*gameData);
    uiController->OnContinueRound(*gameData);
    DistributeCards(1);
}

void GameController::DistributeCards(int set) {
    SetState(GS_CARD_DISTRIBUTING);
    // Only the first set shuffles. The second is dealt from what that shuffle left, so the sets
    // must come in this order.
    if (set == 1) {
        steps::ShuffleDeck(*gameData, *cardShuffler, GetRuntime().ports.files);
        DistributeFirstSet();
    } else if (set == 2) {
        DistributeSecondSet();
    }
}

void GameController::DistributeFirstSet() {
    SetState(GS_CARD_DISTRIBUTING_FIRST);
    steps::DealFirstSet(*gameData);
    ShowDealtSet(1, timeWaitDist1stSet);
}

void GameController::DistributeSecondSet() {
    SetState(GS_CARD_DISTRIBUTING_SECOND);
    steps::DealSecondSet(*gameData);
    // The 7th card of a hand lies in the second set, so the button takes its type only after that
    // set is dealt.
    if (gameData->is7thCardTrump) uiController->trumpButton->SetType(gameData->trumpType);
    ShowDealtSet(2, timeWaitDist2ndSet);
}

void GameController::ShowDealtSet(int set, float wait) {
    for (const Cards& hand : gameData->playerCards) {
        // Set 1 starts at index 0 and set 2 at index 4, so cards already on show are passed over.
        // Raw values count from 1 and the view from 0, hence the 1 taken off.
        for (int index = (set - 1) * kCardsPerSet; index < std::ssize(hand); ++index) {
            uiController->deckView->ShowCard(hand[index]->rawValue - 1);
        }
    }
    DelayAction(wait, [this, set] { uiController->OnCardDistributed(*gameData, set); });
}

void GameController::OnCardDistributionAnimationComplete() {
    // The size of the user's hand tells which set has just landed: four cards lead to the auction,
    // more than four to the checks before play.
    if (std::ssize(gameData->playerCards[gameData->userSeatNo]) > kCardsPerSet) {
        AfterDistributeSecondSet();
    } else {
        StartBidCall();
    }
}

void GameController::AfterDistributeSecondSet() {
    steps::SortHands(*gameData);
    CoverUsersSeventhCard();
    uiController->OnUserCardsSorted(*gameData);

    // A deal that fails the check stops here: no points are updated and no trick is awaited, and
    // the round starts again once the notice has closed.
    if (!checkTrumpValidity()) {
        steps::ThrowInDeal(*gameData);
        DelayAction(kWaitBeforeInvalidNotice, [this] { showInvalidTrumpAlert(); });
        return;
    }
    UpdatePoints();
    // Play begins at once unless a single hand is on offer, which gets its own state and a pause
    // first.
    if (!steps::IsSingleHandOffered(*gameData)) return AwaitTricks();
    SetState(GS_SINGLE_HAND_VIEW_SHOWING);
    DelayAction(timeWaitManageSinglehand, [this] { ManageSingleHand(); });
}

void GameController::CoverUsersSeventhCard() {
    for (const CardPtr& card : gameData->playerCards[gameData->userSeatNo]) {
        if (card->is7thCard) uiController->Show7thCardOverlayToBackCard(*card);
    }
}

bool GameController::checkTrumpValidity() { return steps::CheckTrumpValidity(*gameData); }

void GameController::showInvalidTrumpAlert() {
    // Set before the notice opens, since the callback on closing deals again only in this state.
    SetState(GS_INVALID_DIST_SHOWING);
    ui::DialogView& notice = *uiController->invalidDistribution;
    notice.SetMessage(InvalidDealMessage(gameData->invalidDistributionType));
    notice.OpenAndClose(kInvalidNoticeTime, [this] { startNewRoundAfterInvalidTrump(); });
}

void GameController::startNewRoundAfterInvalidTrump() {
    // The notice closes later, and the game may have moved on by then. Without this test a second
    // deal would start on top of the running one.
    if (GetGameState() != GS_INVALID_DIST_SHOWING) return;
    // With these cards gone, the deal starts from the order in the deck's file.
    steps::DropHands(*gameData);
    // ShowDealtSet only turns cards on, so the old hands must be hidden before the next deal.
    uiController->deckView->HideAllCards();
    NewRound();
}

}  // namespace com::ravik::cardgames::sendavo::controller
