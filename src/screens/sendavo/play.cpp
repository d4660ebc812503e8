/*
 * Shows the deal, the bidding and the play of cards. Cards arrive in two sets, each added to the
 * hands already on the table, and the end of a set is reported through a hand's callback. Bids,
 * doubles and redoubles appear on the computer seats' badges, while the user's own bid just closes
 * the bid pop-up. The points board leaves when bidding starts and comes back with the covered
 * trump button when it ends.
 */
#include <string>

#include "screens/sendavo_screen.h"

namespace com::ravik::cardgames::sendavo::views {
namespace {

// Sets count from 1, so set 1 covers hand indexes 0 to 3 and set 2 covers 4 to 7.
constexpr int kSetSize = 4;
constexpr int kPass = 0;
constexpr engine::Color kBidBubble{0.3396226F, 0.2043367F, 0.05286579F, 0.8196079F};
constexpr engine::Color kPassBubble{0, 0, 0, 0.8039216F};

}  // namespace

void GameViewController::OnCardDistributed(const IGameData& game, int set) {
    Vibrate();
    // The vibration above happens for any set number; the sound and the cards are for sets 1 and
    // 2.
    if (set != 1 && set != 2) return;
    PlaySound(SoundController::NAME_DEAL_CARD);
    for (int seat = 0; seat < game.GetSeatCount(); ++seat) {
        if (game.GetParticipantInSeat(seat)) DealSet(game, seat, set);
    }
}

void GameViewController::DealSet(const IGameData& game, int seat, int set) {
    HandView& hand = HandViewOf(game, seat);
    const int end = set * kSetSize;
    const int start = end - kSetSize;
    // Only the first set empties the hand. Set 2 has start 4 and must keep the four cards already
    // there.
    if (start == 0) hand.Clear();
    for (int index = start; index < end; ++index) {
        hand.AddActiveCardToHand(
            CardViewOf(game.GetParticipantCardInSeat(seat, index).GetRawValue()));
    }
    // Only the user's hand is public, and only a public hand reports.
    hand.UpdateDistributedCards(set, true, [this] { OnDistributionComplete(); });
    // The user's seat shows faces even if its hand is not marked public. The range limits the
    // reveal to the set just added.
    if (hand.isPublic || seat == game.GetUserSeat()) {
        hand.ShowActiveCardsFace(start, end, true);
    } else {
        hand.ShowActiveCardsBack(start, end, true);
    }
}

void GameViewController::HideBidBubbles() {
    for (const auto* badge : ComputerBadges()) EmptyBidBubble(*badge);
}

void GameViewController::OnBiddingStarted(const IGameData& /*game*/) {
    HideBidBubbles();
    // Once it has left it is switched off, or a redeal would show it leaving a second time.
    animPointsBoard->AnimateReverse([this] { animPointsBoard->Object().SetActive(false); });
}

void GameViewController::OnParticipantTookBid(const IGameData& game, int seat, int bid) {
    if (seat == game.GetUserSeat()) {
        // The user has no bubble to fill, so the method ends once the pop-up is switched off.
        bidView->Object().SetActive(false);
        return;
    }
    // A bid of 0 reads "Pass" in the pass size and colour; a bid of 18 reads "18" in the bid size
    // and colour.
    const bool isPass = bid == kPass;
    ui::TextLabelView& bubble = *BadgeOf(game, seat).tlCircle;
    bubble.SetVisible(true);
    bubble.SetTextSize(isPass ? sizePass : sizeBid);
    bubble.SetBackGroundColor(isPass ? kPassBubble : kBidBubble);
    bubble.SetTextColor(engine::kWhite);
    bubble.SetLabelText(isPass ? "Pass" : std::to_string(bid));
    // The growth starts last, when the bubble is visible and its text is in place.
    GrowBidText(bubble);
}

void GameViewController::OnParticipantBidDouble(const IGameData& game, int seat) {
    if (seat != game.GetUserSeat()) BadgeOf(game, seat).ShowDoubleCall();
}

void GameViewController::OnParticipantBidRedouble(const IGameData& game, int seat) {
    if (seat != game.GetUserSeat()) BadgeOf(game, seat).ShowRedoubleCall();
}

void GameViewController::HideDoubleLabels() {
    for (auto* badge : ComputerBadges()) badge->HideDoubleRedoubleImmediate();
}

void GameViewController::OnBiddingCompleted(const IGameData& game) {
    // The base empties the bid bubbles before the board and the trump button come in.
    TableScreen::OnBiddingCompleted(game);
    // The board was switched off at the start of bidding or by a reset, so it is switched on
    // before it animates.
    animPointsBoard->Object().SetActive(true);
    animPointsBoard->Animate();
    trumpButton->SetVisible(true);
    trumpButton->ShowCover();
}

void GameViewController::Show7thCardOverlayToBackCard(const ICard& card) {
    // The view is found by raw value, so the removal below reaches the same view when given the
    // same card.
    CardViewOf(card.GetRawValue()).Add7thCardOverlay();
}

void GameViewController::remove7thCardOverlayFromFrontCard(const ICard& card) {
    CardViewOf(card.GetRawValue()).Remove7thCardOverlay();
}

void GameViewController::MoveCardFromHandToBoard(const IGameData& game, int seat, const ICard& card,
                                                 bool isAnimate) {
    TableScreen::MoveCardFromHandToBoard(game, seat, card, isAnimate);
    // The hand is updated after the base has moved the card, so it works on what the move leaves
    // behind.
    HandViewOf(game, seat).UpdateActiveCards(true);
}

void GameViewController::OnPlayedCardMissing() { engine::LogError("Card is null do something"); }

}  // namespace com::ravik::cardgames::sendavo::views
