/*
 * Connects the buttons and dialogs of the table's screen to the controller, and creates the record
 * and the shuffler that a game runs on. InitListeners ties controls to handlers and sends the
 * yes-or-no dialogs through BindOffer, while OnUIReady makes gameData before it seats the user on
 * the screen. The handlers then change that shared record and pick the next step of the round.
 * GetGameState may be asked before the record exists, but handlers such as setUserTrump
 * dereference gameData and need OnUIReady to have run.
 */
#include "sendavo/flow/game_controller.h"

#include "engine/runtime.h"
#include "sendavo/steps/dealing.h"

namespace com::ravik::cardgames::sendavo::controller {
namespace {

using ::ravik::PlayerProfile;

constexpr flow::GameProfile kProfile{
    .plays = {&PlayerProfile::SendavoGamePlayCount, &PlayerProfile::SetSendavoGamePlayCount},
    .wins = {&PlayerProfile::SendavoGameWinCount, &PlayerProfile::SetSendavoGameWinCount},
    .losses = {&PlayerProfile::SendavoGameLossCount, &PlayerProfile::SetSendavoGameLossCount},
    .hasSavedGame = {&PlayerProfile::SendavoHasSavedGame, &PlayerProfile::SetSendavoHasSavedGame},
};

}  // namespace

GameController::GameController()
    : TableController({.profile = kProfile, .saveName = "sendavo", .logsFocus = true}) {}

void GameController::InitListeners() {
    views::GameViewController& screen = *uiController;
    ListenTo(screen);

    Bind(*screen.bidView->btnBid, [this] { OnUserBid(); });
    Bind(*screen.bidView->btnPass, [this] { OnUserPass(); });

    const auto& selector = *screen.trumpSelectView;
    Bind(*selector.trumpDiamondsButton, [this] { setUserTrump(Card::DIAMOND); });
    Bind(*selector.trumpClubsButton, [this] { setUserTrump(Card::CLUB); });
    Bind(*selector.trumpHeartsButton, [this] { setUserTrump(Card::HEART); });
    Bind(*selector.trumpSpadesButton, [this] { setUserTrump(Card::SPADE); });
    Bind(*selector.trump7thButton, [this] { setUserTrump(Card::SEVENTH); });

    BindOffer(*screen.doubleView, &GameController::OnUserCalledDouble);
    BindOffer(*screen.redoubleView, &GameController::OnUserCalledRedouble);
    BindOffer(*screen.singleHandView, &GameController::OnUserCalledSingleHand);
    Bind(*screen.trumpAlertView->btnPositive,
         [this] { uiController->trumpAlertView->CloseImmediate(); });
    Bind(*screen.invalidDistribution->btnPositive, [this] {
        uiController->invalidDistribution->CloseImmediate();
        startNewRoundAfterInvalidTrump();
    });
    Bind(*screen.roundOverAlert->btnPositive, [this] { OnClickRoundOverOkButton(); });

    Bind(*screen.skipButton, [this] { OnClickSkipButton(); });
    screen.trumpButton->AddOnclickListener(*this, [this] { OnClickTrumpButton(); });
    Bind(*screen.trumpButton->btnPeek, [this] { OnClickPeekTrumpButton(); });
}

// Binds both answers of a dialog to one handler. The closures outlive this call, so they keep a
// handle to the dialog and their own copy of isYes: the positive button passes true, the other
// false. The dialog is closed before the answer is acted on.
void GameController::BindOffer(ui::DialogView& dialog, void (GameController::*onAnswer)(bool)) {
    for (const bool isYes : {true, false}) {
        Bind(isYes ? *dialog.btnPositive : *dialog.btnNegetive,
             [this, offer = engine::Handle<ui::DialogView>(dialog), onAnswer, isYes] {
                 offer->CloseImmediate();
                 (this->*onAnswer)(isYes);
             });
    }
}

void GameController::OnUIReady() {
    Initialize(GameDataOffline::DEFAULT_SEAT_COUNT);
    uiController->OnUserJoinTable(*gameData);
}

// Running this again replaces both the record and the shuffler. The shuffler draws on the same
// runtime random source that is passed to the computer's card choice.
void GameController::Initialize(int seatCount) {
    gameData = steps::SetUpTable(GetRuntime().ports.files, seatCount);
    cardShuffler.emplace(Random());
}

// With no record yet the state reads GS_WAITING_FOR_START, so IsUserTurn gives false instead of
// dereferencing null.
GameState GameController::GetGameState() const {
    return gameData ? gameData->gameDataState : GS_WAITING_FOR_START;
}

bool GameController::IsUserTurn() const { return GetGameState() == GS_WAITING_USER_DECISION; }

engine::Random& GameController::Random() const { return GetRuntime().ports.random; }

void GameController::ClearCardsAway() {
    uiController->deckView->ResetDeckView();
    uiController->deckView->HideAllCards();
}

}  // namespace com::ravik::cardgames::sendavo::controller
