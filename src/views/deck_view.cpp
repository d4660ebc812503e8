/*
 * Builds the cards from a template and resets, shows, hides or stops them as a group. Create has
 * to run first, since the loops in the other methods go over the list that it fills. ResetDeckView
 * also takes back cards that were moved to another parent.
 */
#include "views/deck_view.h"

#include <fmt/core.h>

namespace com::ravik::cardgames::views {

void DeckView::Create() {
    cardViews.clear();
    for (int index = 0; index < size; ++index) cardViews.emplace_back(CreateCard(index));
    Object().SetActive(false);
    isViewCreated = true;
}

CardView& DeckView::CreateCard(int value) {
    engine::GameObject& object = Object().Instantiate(cardTemplate);
    object.SetWorldPosition(engine::Vec3{0});
    object.SetWorldRotation(0);

    CardView& card = *engine::Handle<CardView>{object.GetComponent<CardView>()};
    // Index 0 gets raw value 1 and the first sprite. The back is the last sprite, so a full deck
    // needs `size` + 1 of them; at() throws when the index is past the end.
    card.SetRawValue(value + 1);
    card.SetFront(cardSprites.at(value));
    card.SetBack(cardSprites.back());
    card.ShowBack(false);
    return card;
}

void DeckView::ResetDeckView() {
    for (const auto& card : cardViews) {
        // Comes first, or a running tween would move the card again after it is placed.
        card->StopTweens();
        // Done before PlaceAt, whose position is relative to the parent.
        if (card->Object().Parent()->tag != TAG) card->Object().SetParent(Object());
        card->PlaceAt(engine::Vec3{0});
        card->ShowBack(false);
        card->SetPlayable(true);
        card->Remove7thCardOverlay();
        card->SetViewSortingOrder(0);
        card->spriteGroup->SetAlpha(1);
    }
}

void DeckView::HideAllCards() {
    for (const auto& card : cardViews) card->Hide();
}

void DeckView::ShowCard(int index) {
    CardView& card = GetCardView(index);
    card.Object().SetActive(true);
    card.spriteGroup->alpha = 1;
}

void DeckView::StopAllCardsAnim() {
    engine::Log(fmt::format("Stopping cards animation: {}", GetCardCount()));
    for (const auto& card : cardViews) card->StopTweens();
}

void DeckView::ShowAllCards() {
    for (const auto& card : cardViews) {
        card->Object().SetActive(true);
        // An earlier FadeOut may have left the card transparent.
        card->spriteGroup->SetAlpha(1);
    }
}

}  // namespace com::ravik::cardgames::views
