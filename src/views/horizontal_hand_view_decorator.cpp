/*
 * Lays out the hand behind `handView`, a public one as a row and a private one as a stack at its
 * origin. The form without a set or completion arranges cards already held, the one with an action
 * deals them with the layout helpers, and the message forms deal them with the base class's
 * tweens. Both kinds of row call FitSpread before they work out places, so `spread` can change
 * with each layout. `handView` has to be set before a layout runs.
 */
#include "views/horizontal_hand_view_decorator.h"

#include <algorithm>

#include "views/hand_view.h"

namespace layout = com::ravik::cardgames::views::layout;
using layout::kStartDelay;

void HorizontalHandViewDecorator::Decor(float seconds, float delay) {
    handView->isPublic ? LayRow(seconds) : GatherStack(seconds, delay);
}

void HorizontalHandViewDecorator::Decor(bool isAnimate, const engine::Action& onComplete) {
    if (!isAnimate) return;
    handView->isPublic ? DealRow(onComplete) : DealStack();
}

// The set does not pick cards: every card in the hand is laid out, and the number only travels as
// the message's value for a public hand. Unless animated, nothing moves and no message is sent.
void HorizontalHandViewDecorator::Decor(int set,
                                        const engine::Handle<engine::GameObject>& onCompleteTarget,
                                        const std::string& onComplete, bool isAnimate) {
    if (!isAnimate) return;
    if (handView->isPublic) {
        std::vector<layout::Pose> poses;
        for (const engine::Vec3 place : DealtRow()) poses.push_back({.position = place});
        // A public hand reports once, through its last card, and only if there is a target.
        return TweenToPoses(poses, time, {onComplete, onCompleteTarget, set});
    }
    for (int i = 0; i < handView->ActiveCardsCount(); ++i) {
        // Here every card carries the message, so a hand of five sends five, spread over time
        // because each card flies a little longer than the one before.
        TweenToOrigin(i, time, kStartDelay, {onComplete, onCompleteTarget, engine::Vec3{0}});
    }
}

void HorizontalHandViewDecorator::Decor(const engine::Handle<engine::GameObject>& onCompleteTarget,
                                        const std::string& onComplete, bool isAnimate) {
    Decor(1, onCompleteTarget, onComplete, isAnimate);
}

// The width is shared out among the gaps and then held between the limits. At the default
// settings, 13 cards get about 0.87, five get 1.4 instead of 2.6, and 27 get 0.8 instead of 0.39,
// which makes their row wider than `width`. Fewer than two cards have no gap to divide by and take
// `maxSpread`. The result overwrites `spread`.
void HorizontalHandViewDecorator::FitSpread() {
    if (!isBestFit) return;
    const int gaps = handView->ActiveCardsCount() - 1;
    const float fitting = gaps > 0 ? width / static_cast<float>(gaps) : maxSpread;
    spread = std::min(std::max(fitting, minSpread), maxSpread);
}

std::vector<engine::Vec3> HorizontalHandViewDecorator::RestingRow() {
    FitSpread();
    const int count = handView->ActiveCardsCount();
    return layout::Row(count, offset + engine::Vec3{layout::RowStart(count, spread), 0, 0},
                       {spread, 0, -layout::kDepthStep});
}

// The start is centred for `spread` alone while the step also takes in the offset. Three cards
// with a spread of 1 and an x offset of 0.5 lie at -1, 0.5 and 2.
std::vector<engine::Vec3> HorizontalHandViewDecorator::DealtRow() {
    FitSpread();
    const int count = handView->ActiveCardsCount();
    return layout::Row(count, {layout::RowStart(count, spread), 0, 0},
                       {offset.x + spread, offset.y, -offset.z - layout::kDepthStep});
}

void HorizontalHandViewDecorator::LayRow(float seconds) {
    const auto places = RestingRow();
    for (int i = 0; i < handView->ActiveCardsCount(); ++i) {
        CardView& card = layout::OfferFaceUp(*handView, i);
        // With no time the cards are placed at once, without the start delay that the glide waits
        // for.
        if (seconds == 0) {
            card.PlaceAt(places[i]);
        } else {
            layout::Glide(card, places[i], seconds, kStartDelay);
        }
    }
}

void HorizontalHandViewDecorator::GatherStack(float seconds, float delay) {
    if (seconds == 0) return layout::StowAway(*handView);
    for (int i = 0; i < handView->ActiveCardsCount(); ++i) {
        layout::Glide(layout::Withhold(*handView, i), engine::Vec3{0}, seconds, delay);
    }
}

void HorizontalHandViewDecorator::DealRow(const engine::Action& onComplete) {
    const auto places = DealtRow();
    const int count = handView->ActiveCardsCount();
    for (int i = 0; i < count; ++i) {
        CardView& card = layout::OfferFaceUp(*handView, i);
        layout::ScaleToRest(card, time, kStartDelay);
        layout::Straighten(card, time, kStartDelay);
        engine::Tween move = layout::Slide(card, places[i], time, kStartDelay);
        // All cards travel equally long, so the last one can report for the row. An empty hand
        // never runs the completion.
        if (i == count - 1) move.OnComplete(*this, onComplete);
    }
}

// The cards are not staggered, so they arrive together, and each is hidden only when its own slide
// ends.
void HorizontalHandViewDecorator::DealStack() {
    for (int i = 0; i < handView->ActiveCardsCount(); ++i) {
        CardView& card = layout::Withhold(*handView, i);
        card.Object().localRotation = 0;
        layout::Slide(card, engine::Vec3{0}, time, kStartDelay).OnComplete(card, [&card] {
            card.Hide();
        });
    }
}
