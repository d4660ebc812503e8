/*
 * Prepares a hand's cards for display and starts the linear tweens that bring them to their
 * places. Offer and Withhold both go through Show and differ in whether the card can be touched,
 * while Slide, ScaleToRest and Straighten all go through Steady. Callers prepare a card first and
 * then place or tween it.
 */
#include "views/layout.h"

#include "views/hand_view.h"

namespace com::ravik::cardgames::views::layout {
namespace {

CardView& Show(const HandView& hand, int index, bool isTouchable) {
    // An index outside the hand throws here, before anything has been changed.
    CardView& card = hand.GetActiveCardViewAt(index);
    card.Object().SetActive(true);
    // Later cards sort above earlier ones: with a base of 10, the card at index 3 gets 13.
    card.SetViewSortingOrder(hand.sortingOrder + index);
    card.SetTouchable(isTouchable);
    return card;
}

engine::Tween Steady(engine::Tween tween, float delay) {
    return tween.SetDelay(delay).SetEase(engine::Ease::Linear);
}

}  // namespace

std::vector<engine::Vec3> Row(int count, engine::Vec3 first, engine::Vec3 step) {
    std::vector<engine::Vec3> places(count);
    for (int i = 0; i < count; ++i) places[i] = first + step * static_cast<float>(i);
    return places;
}

CardView& Offer(const HandView& hand, int index) {
    CardView& card = Show(hand, index, true);
    // The index is the card's position at this moment, so a hand that has been reordered needs a
    // new layout to bring it up to date. `Withhold` leaves the old number in place.
    card.SetIndex(index);
    return card;
}

CardView& OfferFaceUp(const HandView& hand, int index) {
    CardView& card = Offer(hand, index);
    card.ShowFront(false);
    // Callers go through the hand from first to last, so moving each card to the end leaves the
    // siblings in the hand's order.
    card.Object().SetAsLastSibling();
    return card;
}

CardView& Withhold(const HandView& hand, int index) { return Show(hand, index, false); }

void StowAway(const HandView& hand) {
    for (int i = 0; i < hand.ActiveCardsCount(); ++i) {
        CardView& card = Withhold(hand, i);
        card.PlaceAt(engine::Vec3{0});
        card.Hide();
    }
}

engine::Tween Slide(CardView& card, engine::Vec3 place, float seconds, float delay) {
    return Steady(engine::tween::LocalMove(card.Object(), place, seconds), delay);
}

engine::Tween Glide(CardView& card, engine::Vec3 place, float seconds, float delay) {
    card.Object().localRotation = 0;
    ScaleToRest(card, seconds, delay);
    // Only the slide is returned, so a completion that the caller adds follows the move and not
    // the scaling.
    return Slide(card, place, seconds, delay);
}

void ScaleToRest(CardView& card, float seconds, float delay) {
    Steady(engine::tween::Scale(card.Object(), card.viewScale, seconds), delay);
}

void Straighten(CardView& card, float seconds, float delay) {
    Steady(engine::tween::LocalRotate(card.Object(), 0, seconds), delay);
}

}  // namespace com::ravik::cardgames::views::layout
