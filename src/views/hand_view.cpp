// Which cards a hand holds. How it lays them out is in hand_view_layout.cpp.

#include "views/hand_view.h"

#include <algorithm>

namespace com::ravik::cardgames::views {
namespace {

constexpr float kSortTime = 0.7F;

// The predicate compares raw values only, so a search with it stops at the first card that carries
// the value.
auto HasRawValue(int raw) {
    return [raw](const engine::Handle<CardView>& card) { return card->GetRawValue() == raw; };
}

}  // namespace

void HandView::AddActiveCardToHand(CardView& card) {
    card.Object().SetParent(Object());
    activeCardViews.emplace_back(card);
}

void HandView::AddWonCardToHand(CardView& card) {
    card.Object().SetParent(Object());
    wonCards.emplace_back(card);
}

// Erasing keeps the order of the other cards. A card that the hand does not hold, or a null
// handle, changes nothing but writes the log line.
void HandView::RemoveActiveCardFromHand(const engine::Handle<CardView>& card) {
    const auto held = std::find(activeCardViews.begin(), activeCardViews.end(), card);
    if (held == activeCardViews.end()) return engine::Log("null value was sent");
    activeCardViews.erase(held);
}

CardView* HandView::PlayCard(const ICard& c) {
    CardView* card = GetActiveCardViewWithImageValue(c.GetRawValue());
    // When the lookup found nothing, this passes a null handle, which matches no held card, so the
    // call only logs and PlayCard returns null.
    RemoveActiveCardFromHand(card);
    return card;
}

CardView* HandView::GetActiveCardViewWithImageValue(int raw) const {
    const auto card =
        std::find_if(activeCardViews.begin(), activeCardViews.end(), HasRawValue(raw));
    return card == activeCardViews.end() ? nullptr : card->Get();
}

engine::GameObject* HandView::GetActiveCardObjectWithImageValue(int raw) const {
    const CardView* card = GetActiveCardViewWithImageValue(raw);
    return card ? &card->Object() : nullptr;
}

void HandView::Clear() {
    activeCardViews.clear();
    wonCards.clear();
}

void HandView::ShowAllActiveCardsFace(bool isAnimate) {
    ShowActiveCardsFace(0, ActiveCardsCount(), isAnimate);
}

void HandView::ShowAllActiveCardsBack(bool isAnimate) {
    ShowActiveCardsBack(0, ActiveCardsCount(), isAnimate);
}

void HandView::ShowActiveCardsFace(int start, int end, bool isAnimate) {
    // The upper bound is cut to the hand: with five cards, a range from 3 to 8 turns cards 3 and
    // 4. A negative start is not cut, and the lookup throws on it.
    for (int i = start; i < std::min(end, ActiveCardsCount()); ++i) {
        GetActiveCardViewAt(i).ShowFront(isAnimate);
    }
}

void HandView::ShowActiveCardsBack(int start, int end, bool isAnimate) {
    for (int i = start; i < std::min(end, ActiveCardsCount()); ++i) {
        GetActiveCardViewAt(i).ShowBack(isAnimate);
    }
}

// Everything before `place` is already in its final order. Each wanted card is looked for from
// there on and rotated into that place, which shifts the cards between by one and keeps their
// order. With 5, 9, 2 in hand and 2, 5 wanted, the first step gives 2, 5, 9 and the second leaves
// it so. Wanted values that are not held are skipped, and held cards that are not wanted end up
// last.
void HandView::SortView(const std::vector<core::HandCard>& cards) {
    auto place = activeCardViews.begin();
    for (const core::HandCard& wanted : cards) {
        const auto card = std::find_if(place, activeCardViews.end(), HasRawValue(wanted.rawValue));
        if (card != activeCardViews.end()) std::rotate(place++, card, card + 1);
    }
    if (decorator) return decorator->Decor(kSortTime, 0.0F);
    UpdatePublicActiveCards(true);
}

void HandView::OnValidate() {
    if (activeCardViews.empty()) return;
    UpdateActiveCards(true);
    isPublic ? ShowAllActiveCardsFace(false) : ShowAllActiveCardsBack(false);
}

// This switches the objects only and leaves the list alone. A later layout that prepares its cards
// with `Offer` or `Withhold` switches them on again.
void HandView::SetActiveCardsVisible(bool isVisible) {
    for (const auto& card : activeCardViews) card->Object().SetActive(isVisible);
}

}  // namespace com::ravik::cardgames::views
