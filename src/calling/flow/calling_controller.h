#pragma once

#include <memory>

#include "calling/rules/game_data.h"
#include "flow/table_controller.h"
#include "screens/calling_screen.h"

namespace com::ravik::cardgames::calling {

/// Runs a 13-card table: the deal, the calls, the tricks, the score table and the game's end. It
/// notes each step in the record's state, which is all that Resume has to go by.
class CallingController : public flow::TableController {
public:
    core::GameState GetGameState() const override;
    const core::IGameData* GetGameData() const override { return gameData.get(); }
    bool IsUserTurn() const override;

    void OnUserBid();
    void CardInHanDropped(const core::IHandView& view, int index) override;
    void OnClickCloseScoreView();
    void OnClickGlassPane();

    void OnCardDistributionAnimationComplete() override;
    void OnCardMovedToGainerAnimationComplete() override;
    void OnChipsToWinnerAnimationComplete() override;

    // These throw `engine::NotImplementedError`: a trick that is not collected stays where it is.
    void CollectTricks() override;
    void PlayNextTrickOnTouch() override;

    engine::Handle<screens::CallingScreen> uiController;
    /// Nothing reads it.
    bool isAutoCompleteRound = true;

protected:
    using GameState = core::GameState;

    /// The small things in which the two games differ.
    struct Manners {
        /// Whether `timeWaitToStartTrickRound` also passes before the user's own lead.
        bool waitsBeforeUserLeads = false;
        /// From "Game Over".
        float waitToVibrate = 0;
        /// Whether the score table stays shut between rounds while `isUserAutoPlay` is on.
        bool autoPlaySkipsScores = false;
        const char* missingCardError = "";
    };

    CallingController(const Traits& gameTraits, const Manners& gameManners);

    virtual std::shared_ptr<GameData> MakeRecord(int seatCount) const = 0;
    /// Null when no saved game can be read.
    virtual std::shared_ptr<GameData> LoadRecord() const = 0;
    /// False when nothing was written.
    virtual bool SaveRecord() const = 0;
    virtual void DealHands() = 0;
    virtual int EstimateCall(int seat) const = 0;
    /// Leaves the computer's card for the seat in `cvalue`, and gives its trick value.
    virtual int ChooseCard(int seat) = 0;

    void NewGame() override;
    void CompleteBetting();
    void TrickRoundComplete();
    /// Draws the table as the record has it, and goes on from there. Gives the seconds for which
    /// the table then stands still.
    float ContinueSavedGame();

    /// Null until the screen has started.
    std::shared_ptr<GameData> gameData;

private:
    void Start() override;
    void InitListeners() override;
    void OnUIReady() override;
    void Initialize(int seatCount);
    bool IsIn(GameState state) const { return GetGameState() == state; }
    void Enter(GameState state) { gameData->gameDataState = state; }

    // Rounds and calls.
    void StartNewRound();
    void ContinueRound();
    void DistributeCards();
    void AfterDistributeCards();
    void StartBidCall();
    void TakeNextBid(int seat);
    void AskUserToCall();
    void NoteCall(int seat, int call);
    void CompleteBidCall();
    void OnInitializedRound();

    // Tricks.
    void StartTrickRound();
    void PlayNextPlayerTrick(float delay);
    engine::Routine PlayTrick(float delay);
    void PlayParticipantCardsWithComputer(int seat);
    void WaitForUserTurn();
    void PlayParticipantCards(int cardIndex, int seat);
    void ShowPlayedCard(int seat, const CardPtr& card);
    void PassTurn(float delay);
    void Compare();
    void MoveGainedCardToPlayer();

    // The end of a round.
    void ShowScoreView();
    int UserPlace() const { return gameData->GetFinalScoreRank(gameData->userSeatNo); }
    void ShowGameOverToast();
    void CompleteRound() override;
    void OnGameOver(int winner);

    // Resuming.
    void RestoreScores();
    void RedrawHands(bool isDistributeSingle);
    void RedrawTricks(bool isDistributeSingle);
    void UpdateMiddleCardsOnResume();
    float ResumeTrick();
    void TrickRoundCompleteOnResume();
    float ResumeBetweenTricks();
    void ResumeAtScores();

    Manners manners;
};

/// Joins the controller to one game's record and computer player.
template <class Record, class Computer>
class CallingControllerOf : public CallingController {
protected:
    using CallingController::CallingController;

    std::shared_ptr<GameData> MakeRecord(int seatCount) const final {
        return std::make_shared<Record>(seatCount);
    }
    std::shared_ptr<GameData> LoadRecord() const final { return Saved().template Load<Record>(); }
    bool SaveRecord() const final {
        return gameData && Saved().Save(static_cast<const Record&>(*gameData));
    }
    int EstimateCall(int seat) const final { return Computer::Bid(gameData->playerCards.at(seat)); }
    int ChooseCard(int seat) final {
        return Computer::PlayCard(*gameData, gameData->trickCompleteCount, seat);
    }
};

}  // namespace com::ravik::cardgames::calling
