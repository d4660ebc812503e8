/*
 * Handles the events of a game with calls: the bids, the tricks won against them, and the score
 * view. The steps for setup, reset and the start of a game run `TableScreen`'s version first and
 * then set what these games add. Each badge shows the bid in its circle during the bidding, and
 * the tricks over the bid from then on.
 */
#include <fmt/core.h>

#include "screens/calling_screen.h"

namespace com::ravik::cardgames::screens {

void CallingScreen::InitAllViews() {
    TableScreen::InitAllViews();
    scoreView->Object().SetActive(false);
    userTurnNotifier->Object().SetActive(false);
    glassPane->SetActive(false);
}

void CallingScreen::BindButtons() {
    TableScreen::BindButtons();
    scoreButton->onClick.Add(*this, [this] { ShowScoreView(true); });
    scoreView->btnClose->onClick.Add(*this, [this] { ShowScoreView(false); });
}

void CallingScreen::ResetAllViews() {
    TableScreen::ResetAllViews();
    bidView->Object().SetActive(false);
    scoreView->ResetBeforeNewRound();
    SetRoundTitle(kNoRank);
    scoreView->Object().SetActive(false);
    glassPane->SetActive(false);
}

void CallingScreen::OnStartNewGame(const IGameData& game) {
    TableScreen::OnStartNewGame(game);
    scoreButton->Object().SetActive(true);
    toastGameOver->Hide();
}

void CallingScreen::OnResumeGame(const IGameData& game) {
    TableScreen::OnResumeGame(game);
    scoreButton->Object().SetActive(true);
}

void CallingScreen::OnParticipantTookBid(const IGameData& game, int seat, int bid) {
    ui::TextLabelView& bubble = *BadgeOf(game, seat).tlCircle;
    bubble.SetVisible(true);
    bubble.SetLabelText(std::to_string(bid));
    // The user's own bid closes the pop-up, while another seat's is made to stand out by growing
    // its text.
    if (seat == game.GetUserSeat()) {
        CloseCallPopup();
    } else {
        GrowBidText(bubble);
    }
}

void CallingScreen::OnBiddingCompleted(const IGameData& game) {
    TableScreen::OnBiddingCompleted(game);
    for (int seat = 0; seat < game.GetSeatCount(); ++seat) {
        // A seat without a view has no badge to write to.
        if (!HasSeatView(SlotOf(game, seat))) continue;
        ShowTricksOverCall(game, seat);
        BadgeOf(game, seat).tlRoundRect->SetVisible(true);
    }
}

void CallingScreen::OnTrickRoundComplete(const IGameData& game) {
    // Only the winner's count has changed, so the other badges stay as they are.
    ShowTricksOverCall(game, game.GetLastTrickWinner());
}

// Two tricks won on a bid of four read "2/4".
void CallingScreen::ShowTricksOverCall(const IGameData& game, int seat) {
    BadgeOf(game, seat)
        .SetRectText(
            fmt::format("{0}/{1}", game.GetCurrentLeadWinCount(seat), game.GetCurrentBid(seat)));
}

void CallingScreen::OnPlayedCardMissing() {
    // Other builds leave the message out and do nothing here.
    if constexpr (engine::kDebugBuild) {
        engine::LogError("card is null. This should not happen please do some debugging");
    }
}

// Called once for each card that arrives. `playedSetViewCount` must hold the number of cards on
// their way: with four it counts 3, 2, 1, 0, and only the last one reports completion.
void CallingScreen::OnCardsMovedToTrickWinnerHand(engine::GameObject& card) {
    card.SetActive(false);
    if (--playedSetViewCount == 0) FireGainerTookCardAnimationComplete();
}

}  // namespace com::ravik::cardgames::screens
