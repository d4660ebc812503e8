/*
 * Deals whole hands at once and manages the bid bubbles on the badges. A deal redraws the hands
 * from the game's record, then, if animated, plays its effects and sets a timer that reports the
 * end. Each hand is cleared, filled, laid out and turned face up or down, in that order.
 */
#include "app/r.h"
#include "engine/tween/fluent.h"
#include "screens/table_screen.h"
#include "views/layout.h"

namespace com::ravik::cardgames::screens {
namespace {

constexpr float kWholeHandDealTime =
    views::layout::kStartDelay + ::ravik::R::CARD_DISTRIBUTION_TIME;

}  // namespace

void TableScreen::OnCardDistributed(const IGameData& game, bool isAnimate,
                                    bool /*isDistributeSingle*/) {
    // A report still pending from an earlier deal would otherwise arrive in the middle of this
    // one.
    StopRoutine(crDistribute);
    DrawHands(game, isAnimate);
    // A deal without animation sends no completion report from here, so its caller must not wait
    // for one.
    if (!isAnimate) return;

    Vibrate();
    PlaySound(SoundController::NAME_DEAL_CARD);
    deckView->Object().SetActive(false);
    crDistribute = Invoke(kWholeHandDealTime, [this] { FireCardDistributionAnimationComplete(); });
}

void TableScreen::DrawHands(const IGameData& game, bool isAnimate) {
    for (int seat = 0; seat < game.GetSeatCount(); ++seat) {
        // A seat that is skipped keeps whatever its hand view already held.
        if (!IsDealtIn(game, seat)) continue;
        HandView& hand = HandViewOf(game, seat);
        SetCardsToHand(hand, game.ReadHand(seat), hand.isPublic, isAnimate);
    }
}

bool TableScreen::IsDealtIn(const IGameData& game, int seat) const {
    return game.IsParticipantInSeatActive(seat);
}

void TableScreen::SetCardsToHand(HandView& hand, const std::vector<core::HandCard>& cards,
                                 bool isShowFace, bool isAnimate) {
    // Without this, a redraw would add the cards to those of the last deal.
    hand.Clear();
    for (const core::HandCard& card : cards) hand.AddActiveCardToHand(CardViewOf(card.rawValue));
    hand.UpdateDistributedCards(isAnimate);
    if (isShowFace) {
        hand.ShowAllActiveCardsFace(isAnimate);
    } else {
        hand.ShowAllActiveCardsBack(isAnimate);
    }
}

void TableScreen::OnUserCardsSorted(const IGameData& game) {
    // The order is read again from the game, so the game must have sorted the hand before this
    // call.
    handViews.at(kUserSlot)->SortView(game.ReadHand(game.GetUserSeat()));
}

void TableScreen::GrowBidText(const ui::TextLabelView& bubble) const {
    engine::GameObject& text = bubble.txtLabel->Object();
    // Two tweens on one text would fight over its scale, so a bid that comes quickly after another
    // stops the first.
    engine::tween::Kill(text);
    text.localScale = {0, 0, 1};
    // OutBack runs slightly past full size before settling, which gives the text a small pop.
    engine::tween::Scale(text, engine::Vec3{1}, timeShowBidText).SetEase(engine::Ease::OutBack);
}

void TableScreen::OnBiddingCompleted(const IGameData& /*game*/) {
    for (const auto* badge : Badges()) EmptyBidBubble(*badge);
}

void TableScreen::EmptyBidBubble(const ParticipantInfoView& badge) {
    // The text is emptied as well as hidden, so an old bid cannot show if the bubble is made
    // visible before it is refilled.
    badge.tlCircle->SetLabelText("");
    badge.tlCircle->SetVisible(false);
}

}  // namespace com::ravik::cardgames::screens
