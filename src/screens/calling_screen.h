#pragma once

#include <vector>

#include "engine/tween/named.h"
#include "screens/call_popup.h"
#include "screens/table_screen.h"
#include "ui/toast.h"
#include "views/score_view.h"

namespace com::ravik::cardgames::screens {

/// The screen of a 13-card game: the deal card by card, the calls, and the score table.
class CallingScreen : public TableScreen {
public:
    static constexpr int kNoRank = -1;

    void OnStartNewGame(const IGameData& game) override;
    void OnResumeGame(const IGameData& game) override;
    /// Dealt singly, the record is read at once: it may change or go while the cards fly.
    void OnCardDistributed(const IGameData& game, bool isAnimate, bool isDistributeSingle) override;
    void OnParticipantTookBid(const IGameData& game, int seat, int bid) override;
    /// Every seat's label then shows its tricks over its call.
    void OnBiddingCompleted(const IGameData& game) override;
    void OnTrickRoundComplete(const IGameData& game) override;

    // The score table. A rank is the user's place, from 0; with none the title is "Score".

    void ShowScoreView(bool flag);
    /// These three add the round's row, and write the totals.
    void UpdateScores(const IGameData& game, int userRank);
    void UpdateFinalScores(const IGameData& game, int userRank);
    void UpdateScores(const IGameData& game);
    /// Rebuilds the rows and the totals from four scores for each round, and leaves the title.
    void SetScores(const IGameData& game, const std::vector<float>& allScores);
    void SetRoundTitle(int userRank);
    void SetFinalTitle(int userRank);

    // Nothing in the app calls these yet.

    void ShowWitingModal(bool /*flag*/) {}
    virtual void OnCardsMovedToTrickWinnerHand(engine::GameObject& card);
    void OnParticipantChipsMovedToPot(const engine::named_tween::Options& /*options*/) {}
    void OnChipsMovedToPot() { tableView->SetDragEnabled(true); }

    /// Behind the score table.
    engine::Handle<engine::GameObject> glassPane;
    engine::Handle<engine::Image> glassPaneImage;
    engine::Handle<views::ScoreView> scoreView;
    engine::Handle<CallPopup> bidView;
    engine::Handle<Toast> toastGameOver;
    /// Under "Game Over": who won.
    engine::Handle<engine::Text> gameOverWinners;
    engine::Handle<engine::Button> scoreButton;
    float delayDistSingleCard = 0.05F;
    /// How much a card grows on its way to a computer seat.
    float distScaleFactor = 1;
    bool isPackable = false;

protected:
    struct PaneFade {
        float alpha = 0;
        float seconds = 0;
    };

    explicit CallingScreen(PaneFade fade) : paneFade(fade) {}

    virtual void CloseCallPopup() = 0;
    /// The hidden hand of a computer seat has been dealt.
    virtual void LayOutPrivateHand(HandView& hand) { hand.UpdateActiveCards(false); }

    int chipsCount = 0;

private:
    /// Each slot's raw values, in the order dealt.
    using Hands = std::vector<std::vector<int>>;

    void InitAllViews() override;
    void BindButtons() override;
    void ResetAllViews() override;
    void OnPlayedCardMissing() override;

    engine::Routine DistributeCardsSingle(Hands hands, int dealerSlot);
    void DealCard(CardView& card, int slot, bool isAnimate);
    void LayOutHands(const Hands& hands);
    void ShowTricksOverCall(const IGameData& game, int seat);

    PaneFade paneFade;
};

}  // namespace com::ravik::cardgames::screens
