// A hand's own layouts: the public row, the private stack and the won pile.

#include <algorithm>

#include "views/hand_view.h"
#include "views/layout.h"

namespace com::ravik::cardgames::views {
namespace {

using layout::kStartDelay;

constexpr float kDealTime = 0.7F;
/// Cards on their way from the deck pass in front of those that lie still.
constexpr float kDealtRowZ = -2;
/// The share of its flight over which a card that is dealt to a private hand fades.
constexpr float kFadeShare = 0.95F;

// The first card takes 0.7 seconds and the one at index 5 takes 0.8, so the cards reach the stack
// one after another.
float StackFlightTime(int index) {
    return kDealTime + layout::kStagger * static_cast<float>(index);
}

// The card stays in view during its flight, and is turned and hidden only when the slide has
// completed.
void FlyToStack(CardView& card, float seconds, float delay) {
    layout::Slide(card, engine::Vec3{0}, seconds, delay).OnComplete(card, [&card] {
        card.RotateAndHide(engine::Vec3{0});
    });
}

}  // namespace

void HandView::UpdateDistributedCards(bool isAnimate) {
    // A decorator replaces the built-in layouts altogether. This form asks it for an immediate
    // layout, whatever `isAnimate` says.
    if (decorator) return decorator->Decor(0.0F, 0.0F);
    if (!isAnimate) return PlaceDealtCards();
    isPublic ? DealRow() : DealStack();
}

// The set number matters only to an animated private hand without a decorator. The public row is
// laid out anew with all its cards, since its centre shifts as the hand grows.
void HandView::UpdateDistributedCards(int set, bool isAnimate, const engine::Action& onComplete) {
    if (decorator) return decorator->Decor(isAnimate, onComplete);
    if (!isAnimate) return PlaceDealtCards();
    isPublic ? DealRow(onComplete) : DealStack(set);
}

void HandView::SpreadDistributedCards(bool /*isAnimate*/) {
    if (decorator) return decorator->Decor(timeSpreadCards, 0.0F);
    isPublic ? SpreadRow() : HideStack();
}

void HandView::UpdateActiveCards(bool isAnimate) {
    if (decorator) return decorator->Decor(timeSortCards, 0.0F);
    isPublic ? UpdatePublicActiveCards(isAnimate) : HideStack();
}

// The row is centred on the hand's origin, and each card is a step nearer than the last. Five
// cards with a gap of 1 and a `firstZ` of -2 get x from -2 to 2 and z from -2 to -2.8. An empty
// hand gets no places.
std::vector<engine::Vec3> HandView::RowPlaces(float firstZ) const {
    const int count = ActiveCardsCount();
    return layout::Row(count, {layout::RowStart(count, gapBetweenPublicCard), 0, firstZ},
                       {gapBetweenPublicCard, 0, -layout::kDepthStep});
}

void HandView::PlaceDealtCards() {
    if (!isPublic) return layout::StowAway(*this);
    const auto places = RowPlaces(kDealtRowZ);
    for (int i = 0; i < ActiveCardsCount(); ++i) layout::OfferFaceUp(*this, i).PlaceAt(places[i]);
}

void HandView::DealRow() {
    const auto places = RowPlaces(kDealtRowZ);
    for (int i = 0; i < ActiveCardsCount(); ++i) {
        CardView& card = layout::OfferFaceUp(*this, i);
        layout::Slide(card, places[i], kDealTime, kStartDelay);
        layout::ScaleToRest(card, kDealTime, kStartDelay);
        // This tween has no length and waits 0.825 seconds, the start delay plus the flight, so
        // the card keeps its tilt on the way and snaps upright as it lands.
        layout::Straighten(card, 0, kStartDelay + kDealTime);
    }
}

// Unlike the form without a completion, this one straightens each card before it sets off, because
// `Glide` does so.
void HandView::DealRow(const engine::Action& onComplete) {
    const auto places = RowPlaces(kDealtRowZ);
    for (int i = 0; i < ActiveCardsCount(); ++i) {
        CardView& card = layout::OfferFaceUp(*this, i);
        engine::Tween move = layout::Glide(card, places[i], kDealTime, kStartDelay);
        // All the slides have the same delay and length, so the end of the last card's slide
        // stands for the whole row. An empty hand has no last card and never runs the completion.
        if (i == ActiveCardsCount() - 1) move.OnComplete(*this, onComplete);
    }
}

void HandView::DealStack() {
    for (int i = 0; i < ActiveCardsCount(); ++i) {
        CardView& card = layout::Withhold(*this, i);
        FlyToStack(card, StackFlightTime(i), kStartDelay);
        layout::ScaleToRest(card, kDealTime, kStartDelay);
    }
}

// Set 1 starts at the first card and any other set at index 4; the loop then runs to the end of
// the hand. For set 2 in a hand of eight, cards 4 to 7 fly for 0.78 to 0.84 seconds. There is no
// start delay here.
void HandView::DealStack(int set) {
    for (int i = layout::FirstOfSet(set); i < ActiveCardsCount(); ++i) {
        CardView& card = layout::Withhold(*this, i);
        FlyToStack(card, StackFlightTime(i), 0);
        // The fade starts with the flight and ends shortly before it: card 4 has faded after about
        // 0.74 of its 0.78 seconds, before the completion hides it.
        card.FadeOut(StackFlightTime(i) * kFadeShare);
    }
}

// Cards keep the side they show, since `Offer` does not turn them. The scale is done in half the
// time of the move, and these tweens do not get the linear ease that the layout helpers set.
void HandView::SpreadRow() {
    const auto places = RowPlaces(0);
    for (int i = 0; i < ActiveCardsCount(); ++i) {
        CardView& card = layout::Offer(*this, i);
        engine::tween::LocalMove(card.Object(), places[i], timeSpreadCards);
        engine::tween::LocalRotate(card.Object(), 0, timeSpreadCards);
        engine::tween::Scale(card.Object(), card.viewScale, timeSpreadCards / 2);
    }
}

// Places start at z 0 here, not at the depth used for dealt cards, so a resting row lies behind
// cards that are being dealt.
void HandView::UpdatePublicActiveCards(bool isAnimate) {
    const auto places = RowPlaces(0);
    for (int i = 0; i < ActiveCardsCount(); ++i) {
        CardView& card = layout::Offer(*this, i);
        if (isAnimate) {
            layout::Slide(card, places[i], timeSpreadCards, 0);
            layout::Straighten(card, timeSpreadCards, 0);
            layout::ScaleToRest(card, timeSpreadCards, 0);
        } else {
            card.PlaceAt(places[i]);
            card.Object().SetWorldRotation(0);
        }
    }
}

void HandView::HideStack() {
    for (const auto& card : activeCardViews) {
        card->Hide();
        // Restoring the scale while the card is hidden lets it reappear at its rest size, even if
        // an earlier tween left it at another.
        card->Object().localScale = card->viewScale;
    }
}

void HandView::UpdateWonUIAnimated(int newCardCount, const WonCardArrived& onComplete) {
    for (const auto& card : NewestWonCards(newCardCount)) {
        // The handle and the completion are copied, since the list of newest cards is gone by the
        // time a card lands. Whether the card is last is decided on arrival: if more cards were
        // won during the flight, or the pile was cleared, it is not.
        const auto arrived = [this, card, onComplete] {
            if (onComplete) onComplete(*card, !wonCards.empty() && wonCards.back() == card);
        };
        FlyToWonPile(*card).SetEase(engine::Ease::Linear).OnComplete(*this, arrived);
    }
}

void HandView::UpdateWonCards(int newCardCount, bool isAnimate) {
    for (const auto& card : NewestWonCards(newCardCount)) {
        if (isAnimate) {
            FlyToWonPile(*card);
            engine::tween::Scale(card->Object(), card->viewScale, timeWonTrickReachHand);
        } else {
            // The card keeps its own rotation in the pile.
            card->PlaceAt(wonCardsPosition, card->Object().localRotation);
            card->Hide();
        }
    }
}

HandView::Cards HandView::NewestWonCards(int count) {
    const int held = static_cast<int>(wonCards.size());
    // The count is clamped, so a negative one yields no cards and one beyond the pile yields them
    // all. With six cards won and two asked for, those at index 4 and 5 are returned in the order
    // they were won, with sorting orders 0 and 1. The numbering starts from 0 on every call.
    Cards newest(wonCards.end() - std::clamp(count, 0, held), wonCards.end());
    int order = 0;
    for (const auto& card : newest) card->SetViewSortingOrder(order++);
    return newest;
}

engine::Tween HandView::FlyToWonPile(CardView& card) const {
    // With a reach time of 0.2 and a factor of 0.5 the fade lasts 0.1 seconds; a factor of 1
    // spreads it over the whole flight.
    card.FadeOut(timeWonTrickReachHand * vanishFactor);
    return engine::tween::LocalMove(card.Object(), wonCardsPosition, timeWonTrickReachHand);
}

}  // namespace com::ravik::cardgames::views
