#pragma once

#include <memory>
#include <optional>
#include <string>

#include "flow/table_controller.h"
#include "screens/sendavo_screen.h"
#include "sendavo/rules/card_shuffler.h"
#include "sendavo/rules/game_data_offline.h"
#include "sendavo/steps/dealing.h"

namespace com::ravik::cardgames::sendavo::controller {

/// Runs the games at a Sendavo table. The changes to the record are those of `steps`; this class
/// adds the waits, the screen and the user. Whatever a resumed game must know is in the record, so
/// the table can be left at any frame.
class GameController final : public flow::TableController {
public:
    static constexpr const char* messageDoubleFormat = "{0} Bid : {1}";
    static constexpr const char* messageDouble7thFormat = "{0} Bid : {1}  Type : 7th card";
    static constexpr const char* bidderInfoFormat = "Call {0} :";
    static constexpr const char* singleHandMessageFormat =
        "{0} Bid : {1}\nDo you want to play single hand ?";
    static constexpr const char* singleHandMessage7thFormat =
        "{0} Bid : {1}  Type : 7th card\nDo you want to play single hand ?";

    GameController();

    void OnClickNewGame() override;
    void ResumeGame() override;
    void SaveGame() override;

    GameState GetGameState() const override;
    const GameDataOffline* GetGameData() const override { return gameData.get(); }
    void CollectTricks() override;
    void PlayNextTrickOnTouch() override;
    bool IsUserTurn() const override;
    /// A tap on the trump button would show the trump.
    bool MayUserAskForTrump() const;

    void CardInHanDropped(const cardgames::core::IHandView& view, int index) override;
    void OnCardDistributionAnimationComplete() override;
    void OnCardMovedToGainerAnimationComplete() override;
    void OnChipsToWinnerAnimationComplete() override;

    // Nothing in the app calls these yet.
    void AfterDistributeFirstSet() { StartBidCall(); }
    void ShowScoreView() { updateScore(false); }
    void SetGameLength(int length) { steps::SetGameLength(*gameData, length); }
    void OpenningPopup() {}
    void ClosingPopup() {}
    void ShowCommonDialog(const std::string& /*title*/, const std::string& /*message*/,
                          int /*id*/) {}

    engine::Handle<views::GameViewController> uiController;

    // Scene settings, beside those of every table. Times are in seconds.
    bool isSaveGame = false;
    /// When off, a trick waits for `PlayNextTrickOnTouch` after each card that the computer plays.
    bool isAutoPlayTricks = true;
    /// When on, a scored round completes without its dialog and its advert.
    bool isAutoCompleteRound = false;
    float timeWaitDist1stSet = 0.5F;
    float timeWaitDist2ndSet = 0.5F;
    float timeWaitStartBiddingRound = 0.5F;
    float timeWaitCompleteBiddingPoints = 0.5F;
    float timeWaitManageSinglehand = 1.5F;
    float timeWaitInitRound = 1;
    float timeWaitStartPlayingTricks = 0.5F;
    float timeBotUnlockTrumpDelay = 1.5F;

private:
    using enum GameState;

    static constexpr float kWaitBeforeOffer = 1;
    static constexpr float kWaitBeforeInvalidNotice = 1;
    static constexpr float kInvalidNoticeTime = 3;
    static constexpr float kWaitAfterPairNotice = 1;
    static constexpr float kWaitBeforeScore = 1;
    static constexpr float kWaitBeforeNextRound = 1;
    static constexpr float kGameOverNoticeTime = 5;
    static constexpr float kWaitInResumedTrick = 1;
    static constexpr float kWaitBeforeResumedLead = 1.5F;

    // game_controller.cpp
    void InitListeners() override;
    void BindOffer(ui::DialogView& dialog, void (GameController::*onAnswer)(bool));
    void OnUIReady() override;
    void Initialize(int seatCount);
    void SetState(GameState state) { steps::NoteState(*gameData, state); }
    engine::Random& Random() const;
    void ClearCardsAway();

    // dealing.cpp
    void NewGame() override;
    void setGameLevel();
    void NewRound();
    void ContinueRound();
    void DistributeCards(int set);
    void DistributeFirstSet();
    void DistributeSecondSet();
    void ShowDealtSet(int set, float wait);
    void AfterDistributeSecondSet();
    void CoverUsersSeventhCard();
    bool checkTrumpValidity();
    void showInvalidTrumpAlert();
    void startNewRoundAfterInvalidTrump();

    // bidding.cpp
    void StartBidCall();
    void TakeNextBid(int seat);
    void TakeNextBidAfter(float wait);
    void TakeComputerBid();
    void OnUserBid();
    void OnUserPass();
    void CompleteBiddingPoints();
    void resetValuesAfterBidRound();
    void UpdateBidView();

    // offers.cpp
    void showUserTrumpSettingView();
    void setUserTrump(int trump);
    void LetUserPeek();
    void manageDouble();
    void ShowDoublePopup();
    void OnUserCalledDouble(bool flag);
    void showDoubleConfirmation(int player);
    void manageRedouble();
    void ShowRedoublePopup();
    void OnUserCalledRedouble(bool flag);
    void showRedoubleConfirmation(int player);
    void ManageSingleHand();
    void OnUserCalledSingleHand(bool flag);
    void startSingleHandPlay();
    void resetDataBeforeSingleHand();
    std::string OfferText(const char* suitFormat, const char* seventhFormat) const;

    // tricks.cpp
    void AwaitTricks();
    void WaitForTrickRoundsStart();
    void StartTrickRound(bool isAuto);
    void PlayNextPlayerTrick(float delay);
    /// One seat's turn, or the end of a full trick.
    engine::Routine PlayTrick(float delay);
    void PassTheTurn(float delay);
    /// Chooses and records the card of the seat on turn. True when that had the trump shown.
    bool PlayParticipantCardsWithComputer();
    void PutChosenCardOnTable(const char* errorIfMissing);
    bool StopsForTouch();
    /// False once Skip has ended the round, which leaves the state as it was.
    bool IsPlayAt(GameState state) const;
    void WaitForUserTurn();
    void PlayForUser();
    void PlayParticipantCards(int cardIndex, int seat);
    void Compare();
    void MoveGainedCardToPlayer();
    void TrickRoundComplete();

    // trump.cpp
    void OnClickTrumpButton();
    /// The trump button does the peeking itself.
    void OnClickPeekTrumpButton() {}
    void showTrumpCard(bool isTrumpButtonClicked);
    bool checkPair(bool isTrumpButtonClicked);
    bool ShowPairAlert();
    void MarkPairHolder();
    void removeOverLayFrom7ThCard();

    // scoring.cpp
    void UpdatePoints();
    void WritePointsBoard();
    void OfferSkip(bool isOffered);
    void WithdrawSkipInLastTrick();
    void OnClickSkipButton();
    void EndRound();
    /// A round that has been scored is only shown again, whatever `onResume`.
    void updateScore(bool onResume);
    void OnClickRoundOverOkButton();
    void CompleteRound() override;
    void AnnounceWinner();
    void OnGameOver(int winner);

    // resume.cpp
    void ContinueSavedState();
    void ResumeContract();
    void ResumeBidCall();
    void ResumeSecondSet();
    void ResumeBeforeTricks();
    void ResumeTricks();
    void TrickRoundCompleteOnResume();
    void RedrawCards();
    void RedrawBids();
    void RedrawDoubles();
    void RedrawTrump();
    void RedrawBoard();
    void UpdateMiddleCardsOnResume();

    /// Both are made when the screen has started.
    std::shared_ptr<GameDataOffline> gameData;
    std::optional<utils::CardShuffler> cardShuffler;
};

}  // namespace com::ravik::cardgames::sendavo::controller
