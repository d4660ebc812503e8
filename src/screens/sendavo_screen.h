#pragma once

#include <array>

#include "screens/sendavo_bid_view.h"
#include "screens/table_screen.h"
#include "ui/dialog_view.h"
#include "ui/ui_animator.h"
#include "views/trump_button_view.h"
#include "views/trump_select_view.h"

namespace com::ravik::cardgames::sendavo::views {

/// The Sendavo table's screen. It shows, hides and resets the dialogs and boards of the contract as
/// rounds come and go; opening a dialog and writing a label is the controller's.
class GameViewController final : public screens::TableScreen {
public:
    static constexpr const char* ANIM_KEY_IS_GLASS_VISIBLE = "isGlassVisible";
    static constexpr const char* ANIM_KEY_IS_OPEN = "isOpen";
    static constexpr const char* ANIM_KEY_UPDATE_SCORE = "updateScore";
    static constexpr const char* ANIM_KEY_ORIENTATION = "orientation";
    static constexpr const char* ANIM_KEY_SCORE_VALUE = "score";

    void OnStartNewGame(const IGameData& game) override;
    void OnResumeGame(const IGameData& game) override;
    void OnStartNewRound(const IGameData& game) override;
    void OnContinueRound(const IGameData& game) override;
    void OnRoundComplete(const IGameData& game) override;
    void OnGameComplete(const IGameData& game) override;
    void UpdateScore(int ourScore, int theirScore);

    using TableScreen::OnCardDistributed;
    /// Shows set 1 or 2, and reports its end.
    void OnCardDistributed(const IGameData& game, int set);
    void OnBiddingStarted(const IGameData& game) override;
    /// 0 is a pass. The user's own bid only closes the bid pop-up.
    void OnParticipantTookBid(const IGameData& game, int seat, int bid) override;
    void OnParticipantBidDouble(const IGameData& game, int seat);
    void OnParticipantBidRedouble(const IGameData& game, int seat);
    /// Brings in the points board, and the trump button under its cover.
    void OnBiddingCompleted(const IGameData& game) override;

    void Show7thCardOverlayToBackCard(const ICard& card);
    void remove7thCardOverlayFromFrontCard(const ICard& card);
    void DisableUnplayableCards(const IGameData& game, int seat) { MarkPlayableCards(game, seat); }
    void MoveCardFromHandToBoard(const IGameData& game, int seat, const ICard& card,
                                 bool isAnimate) override;
    void ShowSkipButton(bool flag) { skipButton->Object().SetActive(flag); }
    void ShowGlassPane();
    void HideGlassPane() { imgGlassPane->Object().SetActive(false); }

    void OnClickNavigationButton() override { OpenMenu(kOpenMenuTrigger); }
    void OnClickSettingsButton() override { OpenMenu(kOpenSettingsTrigger); }
    void OnClickCloseMenu() override { OnClickDim(); }
    void OnClickDim2() { OnClickDim(); }

    // Nothing in the app calls these yet.

    /// Never the user's.
    void ShowParticipantInfoView(int seat, const IGameData& game) override;
    void HideUserInfoView() override {}
    void OnUserJoinRunningTable(const IGameData& game);
    void ShowActionMenu(bool /*flag*/) {}
    void ShowScoreView(bool /*flag*/) {}
    void SetScores(const IGameData& /*game*/, const std::vector<float>& /*allScores*/) {}
    void UpdateScore(const IGameData& /*game*/) {}
    void SetUserChips() {}
    void MoveCard(CardView& /*card*/, engine::Vec3 /*from*/, engine::Vec3 /*to*/, float /*time*/) {}
    void RotateCard(CardView& /*card*/, engine::Vec3 /*from*/, engine::Vec3 /*to*/,
                    float /*time*/) {}
    void ScaleCard(CardView& /*card*/, engine::Vec3 /*from*/, engine::Vec3 /*to*/, float /*time*/) {
    }

    /// Behind the round-over dialog.
    engine::Handle<engine::Image> imgGlassPane;
    engine::Handle<BidView> bidView;
    engine::Handle<cardgames::views::TrumpSelectView> trumpSelectView;
    engine::Handle<ui::DialogView> doubleView;
    engine::Handle<ui::DialogView> redoubleView;
    engine::Handle<ui::DialogView> singleHandView;
    /// The notice of a pair.
    engine::Handle<ui::DialogView> trumpAlertView;
    engine::Handle<ui::DialogView> roundOverAlert;
    engine::Handle<ui::DialogView> invalidDistribution;
    engine::Handle<ui::DialogView> gameOverAlert;
    engine::Handle<engine::Button> skipButton;
    engine::Handle<TrumpButtonView> trumpButton;
    // The points board.
    engine::Handle<ui::TextLabelView> tlBidderInfo;
    engine::Handle<ui::TextLabelView> tlBidInfo;
    engine::Handle<ui::TextLabelView> tlOurPoints;
    engine::Handle<ui::TextLabelView> tlTheirtPoints;
    engine::Handle<ui::UIAnimator> animPointsBoard;
    // The two score boards.
    engine::Handle<engine::Animator> animUserScore;
    engine::Handle<engine::Animator> animOponentScore;
    /// The user, the partner, the left seat and the right seat.
    std::array<engine::Handle<engine::Image>, 4> gameCompleteViewUserImages;
    // The sizes of a bubble's text.
    int sizePass = 40;
    int sizeBid = 70;

private:
    void InitAllViews() override;
    void ResetAllViews() override;
    void JoinParticipantAtSeat(const IGameData& game, int seat, int slot) override;
    void ClearTable() override;
    void HideBidBubbles() override;
    void OnPlayedCardMissing() override;
    void OnCountUpStep(std::int64_t step) override;

    void OnDistributionComplete() { FireCardDistributionAnimationComplete(); }
    void DealSet(const IGameData& game, int seat, int set);
    void OpenMenu(const std::string& trigger);
    void ShowScoreBoards(bool isShown);
    void HideDoubleLabels();
    void HideMarriageMarks();
    void HideRoundOver();
};

}  // namespace com::ravik::cardgames::sendavo::views
