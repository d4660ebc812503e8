/*
 * Deals the cards one at a time for the games with calls. `OnCardDistributed` sorts the hands by
 * slot and starts a routine, which sends each card to its hand, waits for the last to land, lays
 * the hands out and then reports that the deal is complete. Other kinds of deal are left to
 * `TableScreen`.
 */
#include "app/r.h"
#include "engine/tween/fluent.h"
#include "screens/calling_screen.h"

namespace com::ravik::cardgames::screens {
namespace {

using engine::Vec3;
using engine::Wait;
namespace tween = engine::tween;

constexpr int kHandSize = 13;
/// The rest of each hand appears all at once, which keeps the deal short.
constexpr int kFlownCardsPerHand = 8;

// The start is in world space but the target is local to the parent, so the card must have its new
// parent before this is called.
void MoveCard(CardView& card, Vec3 from, Vec3 to, float time) {
    card.Object().SetWorldPosition(from);
    tween::LocalMove(card.Object(), to, time);
}

void RotateCard(CardView& card, float from, float to, float time) {
    card.Object().SetWorldRotation(from);
    tween::LocalRotate(card.Object(), to, time);
}

void ScaleCard(CardView& card, Vec3 to, float time) { tween::Scale(card.Object(), to, time); }

void FadeOutCard(CardView& card, float time, float delay) { card.FadeOut(time).SetDelay(delay); }

}  // namespace

void CallingScreen::OnCardDistributed(const IGameData& game, bool isAnimate,
                                      bool isDistributeSingle) {
    if (!isAnimate || !isDistributeSingle) {
        TableScreen::OnCardDistributed(game, isAnimate, isDistributeSingle);
        return;
    }
    Hands hands(game.GetSeatCount());
    for (int seat = 0; seat < game.GetSeatCount(); ++seat) {
        for (const core::HandCard& card : game.ReadHand(seat)) {
            hands.at(SlotOf(game, seat)).push_back(card.rawValue);
        }
    }
    crDistribute = StartRoutine(DistributeCardsSingle(hands, SlotOf(game, game.GetDealerSeat())));
}

// The hands are taken by value because the routine outlives its caller. Each must hold at least 13
// cards.
engine::Routine CallingScreen::DistributeCardsSingle(Hands hands, int dealerSlot) {
    const int seatCount = static_cast<int>(hands.size());
    for (int index = 0; index < kHandSize; ++index) {
        const bool isFlown = index < kFlownCardsPerHand;
        for (int fromDealer = 1; fromDealer <= seatCount; ++fromDealer) {
            // Starts with the slot after the dealer's and ends with the dealer's own: with four
            // seats and the dealer in slot 3, the order is 0, 1, 2, 3.
            const int slot = (dealerSlot + fromDealer) % seatCount;
            DealCard(CardViewOf(hands[slot].at(index)), slot, isFlown);
            // Only the first eight rounds wait, so with four seats 32 cards fly, and the other 20
            // are placed without a pause.
            if (isFlown) co_await Wait{delayDistSingleCard};
        }
    }
    // The dealer gets the last card that flies, so it is that hand's travel time that has to pass.
    co_await Wait{handViews.at(dealerSlot)->timeCardReachHand};
    LayOutHands(hands);
    co_await Wait{::ravik::R::CARD_DISTRIBUTION_TIME};
    FireCardDistributionAnimationComplete();
}

void CallingScreen::DealCard(CardView& card, int slot, bool isAnimate) {
    const HandView& hand = *handViews.at(slot);
    const bool isUsers = slot == kUserSlot;
    card.Object().SetActive(true);
    card.Object().SetParent(hand.Object());
    if (!isAnimate) {
        card.PlaceAt(hand.activeCardPosition);
        // The other seats' flown cards fade out on arrival, so those that skip the flight are
        // hidden at once to match.
        if (!isUsers) card.spriteGroup->SetAlpha(0);
        return;
    }

    PlaySound(SoundController::NAME_DEAL_CARD);
    const engine::GameObject& deck = deckView->Object();
    const float time = hand.timeCardReachHand;
    MoveCard(card, deck.WorldPosition(), hand.activeCardPosition, time);
    RotateCard(card, deck.WorldRotation(), 0, time / 2);
    ScaleCard(card, card.viewScale * (isUsers ? 1 : distScaleFactor), time);
    if (!isUsers) FadeOutCard(card, hand.timeCardFadeOut, hand.delayCardFadeOut);
}

void CallingScreen::LayOutHands(const Hands& hands) {
    PlaySound(SoundController::NAME_DEAL_CARD);
    for (std::size_t slot = 0; slot < hands.size(); ++slot) {
        HandView& hand = *handViews.at(slot);
        for (const int rawValue : hands[slot]) hand.AddActiveCardToHand(CardViewOf(rawValue));
        if (hand.isPublic) {
            hand.SpreadDistributedCards(true);
            hand.ShowAllActiveCardsFace(false);
        } else {
            LayOutPrivateHand(hand);
        }
    }
}

}  // namespace com::ravik::cardgames::screens
