/*
 * Takes the table from its first seating to the first trick. OnUIReady creates the record, a deal
 * follows from NewGame or ContinueRound, and the report that the dealing animation has ended sets
 * off the calls, which are taken seat by seat until OnInitializedRound starts the tricks. The
 * steps share gameData and its state, so a bid or an animation report that comes in the wrong
 * state is dropped.
 */
#include "calling/flow/calling_controller.h"

#include "app/game_session.h"

namespace com::ravik::cardgames::calling {

using enum core::GameState;

namespace {

constexpr float kWaitBetweenCalls = 0.8F;
constexpr int kLowestCall = 1;

}  // namespace

CallingController::CallingController(const Traits& gameTraits, const Manners& gameManners)
    : TableController(gameTraits), manners(gameManners) {
    timeWaitBidDelay = kWaitBetweenCalls;
}

core::GameState CallingController::GetGameState() const {
    // There is no record before OnUIReady, so this answer lets IsIn be asked earlier, and keeps
    // IsUserTurn from reaching through a null pointer.
    return gameData ? gameData->gameDataState : GS_WAITING_FOR_START;
}

bool CallingController::IsUserTurn() const {
    return IsIn(GS_WAITING_USER_DECISION) && gameData->IsUserTurn();
}

// Setting the table

void CallingController::Start() {
    // The visit counts here even when the table cannot be joined.
    GameSession::Instance(GetRuntime()).isOfflineVisited = true;
    TableController::Start();
}

void CallingController::InitListeners() {
    ListenTo(*uiController);
    Bind(*uiController->scoreView->btnClose, [this] { OnClickCloseScoreView(); });
    Bind(*uiController->bidView->btnBid, [this] { OnUserBid(); });
}

void CallingController::OnUIReady() {
    // The record must exist before the screen is given it.
    Initialize(GameData::DEFAULT_SEAT_COUNT);
    uiController->OnUserJoinTable(*gameData);
}

void CallingController::Initialize(int seatCount) {
    gameData = MakeRecord(seatCount);
    gameData->Init();
    gameData->SeatPlayers();
}

// Games and rounds

void CallingController::NewGame() {
    CountNewGame();
    gameData->ResetValueForNewGame();
    uiController->OnStartNewGame(*gameData);
    StartNewRound();
}

void CallingController::StartNewRound() {
    uiController->playAgainButton->Object().SetActive(false);
    gameData->BeginRound();
    uiController->OnStartNewRound(*gameData);
    CompleteBetting();
}

// Nobody bets at these tables.
void CallingController::CompleteBetting() {
    uiController->deckView->Object().SetActive(true);
    DistributeCards();
}

void CallingController::ContinueRound() {
    gameData->BeginRound();
    uiController->OnContinueRound(*gameData);
    DistributeCards();
}

void CallingController::DistributeCards() {
    DealHands();
    uiController->OnCardDistributed(*gameData, true, true);
}

void CallingController::OnCardDistributionAnimationComplete() {
    // AfterDistributeCards leaves this state, so a second report does nothing.
    if (IsIn(GS_CARD_DISTRIBUTING)) AfterDistributeCards();
}

void CallingController::AfterDistributeCards() {
    if (!gameData->HasCalls()) return CompleteBidCall();
    StartBidCall();
}

// Calls

void CallingController::StartBidCall() {
    Enter(GS_BIDDING_CALL);
    // The count runs one ahead of the calls made: with four seats it reaches 5 after the last, and
    // TakeNextBid closes the calls.
    gameData->bidCompleteCount = 1;
    uiController->OnBiddingStarted(*gameData);
    TakeNextBid(gameData->nextPlayer);
}

void CallingController::TakeNextBid(int seat) {
    gameData->nextBidder = seat;
    if (gameData->bidCompleteCount > gameData->seatCount) return CompleteBidCall();
    // The chain rests here until OnUserBid takes it up again.
    if (seat == gameData->userSeatNo && !isUserAutoBid) return AskUserToCall();
    NoteCall(seat, EstimateCall(seat));
    // The last computer call is followed by this wait too, before the calls are closed.
    DelayAction(timeWaitBidDelay, [this, seat] { TakeNextBid(gameData->GetNextSeat(seat)); });
}

void CallingController::AskUserToCall() {
    const int user = gameData->userSeatNo;
    gameData->suggestedCall = isSuggestBid ? EstimateCall(user) : kLowestCall;
    // This is not yet a call made: bidCompleteCount rises only when OnUserBid reaches NoteCall.
    gameData->Call(user) = kLowestCall;
    uiController->bidView->hintValue = gameData->suggestedCall;
    uiController->bidView->Show(kLowestCall);
}

void CallingController::OnUserBid() {
    // Taking the bid moves nextBidder on and may end the bidding, so a second click fails here.
    if (!IsIn(GS_BIDDING_CALL) || gameData->nextBidder != gameData->userSeatNo) return;
    NoteCall(gameData->userSeatNo, uiController->bidView->GetValue());
    TakeNextBid(gameData->GetNextSeat(gameData->userSeatNo));
}

void CallingController::NoteCall(int seat, int call) {
    gameData->Call(seat) = call;
    uiController->OnParticipantTookBid(*gameData, seat, call);
    ++gameData->bidCompleteCount;
}

void CallingController::CompleteBidCall() {
    uiController->OnBiddingCompleted(*gameData);
    OnInitializedRound();
}

void CallingController::OnInitializedRound() {
    uiController->tableView->SetDragEnabled(true);
    uiController->HideParticipantInfoView(gameData->userSeatNo, *gameData);
    Enter(GS_TRICK_ROUND_STARTING);
    StartTrickRound();
}

}  // namespace com::ravik::cardgames::calling
