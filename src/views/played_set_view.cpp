/*
 * Collects the cards played by one seat and lays them out in a row. AddCard moves a card under
 * this object, but its place, order and look are not set until the next UpdateUI, which either
 * sets them at once or flies the cards in.
 */
#include "views/played_set_view.h"

#include "views/layout.h"

namespace layout = com::ravik::cardgames::views::layout;

void PlayedSetView::AddCard(const engine::Handle<CardView>& card) {
    if (!card) return engine::LogWarning("Card is null");
    card->Object().SetParent(Object());
    cards.push_back(card);
}

void PlayedSetView::UpdateUI(const engine::Action& onComplete, bool isAnimate) {
    const int count = CardCount();
    // The row begins at RowStart and steps by the gap along x, giving one place for each card
    // index.
    const auto places = layout::Row(count, {layout::RowStart(count, gapBetweenCards), 0, 0},
                                    {gapBetweenCards, 0, 0});
    for (int i = 0; i < count; ++i) {
        CardView& card = GetCardAt(i);
        card.Object().SetActive(true);
        card.SetIndex(i);
        // Every second order, since a card's overlay takes the one above it.
        card.SetViewSortingOrder(2 * playingOrder);
        card.SetTouchable(false);
        card.spriteGroup->SetAlpha(1);
        if (isAnimate) {
            engine::Tween move = FlyIn(card, places[i]);
            // One callback for the whole set: with three cards, the move of index 2 carries it.
            // The scale and turn tweens are not waited for.
            if (i == count - 1) move.OnComplete(*this, onComplete);
        } else {
            card.PlaceAt(places[i]);
        }
    }
    if (!isAnimate && onComplete) onComplete();
}

engine::Tween PlayedSetView::FlyIn(CardView& card, engine::Vec3 place) const {
    engine::GameObject& object = card.Object();
    engine::tween::Scale(object, card.viewScale, timeCardPlay * scaleTimeFactor).SetEase(easeScale);
    // With the default settings the turn takes 0.07 * 0.7 = 0.049 seconds, and the move the full
    // 0.07.
    engine::tween::LocalRotate(object, cardLocalEularAngle.z, timeCardPlay * rotateTimeFacetor)
        .SetEase(easeRotate);
    return engine::tween::LocalMove(object, place, timeCardPlay * moveTimeFactor).SetEase(easeMove);
}

void PlayedSetView::ShowFaces(bool isAnimate) {
    for (const auto& card : cards) card->ShowFront(isAnimate);
}

void PlayedSetView::Highlight() {
    if (auto* animator = Object().GetComponent<engine::Animator>()) animator->SetTrigger("win");
}
