/*
 * Starts the named tweens that carry a hand's cards to the places a layout has worked out. A
 * public hand goes through TweenToPoses and a private one through TweenToOrigin; both first
 * prepare the card with the layout helpers and then share TweenMove and TweenScale. Only the move
 * carries a message, so scaling and turning end silently.
 */
#include "views/hand_view_decorator.h"

#include "views/hand_view.h"

namespace com::ravik::cardgames::views {
namespace {

engine::named_tween::Options CardTween(float seconds, float delay, engine::Ease ease) {
    return {.name = "card", .time = seconds, .delay = delay, .isLocal = true, .easeType = ease};
}

}  // namespace

void AbstractHandViewDecorator::TweenToPoses(const std::vector<layout::Pose>& poses, float seconds,
                                             const Message& onLastArrived) const {
    // The poses set the count, not the hand: more poses than cards throws at the lookup, and with
    // fewer the remaining cards are left as they are. Without poses no message is sent.
    const int count = static_cast<int>(poses.size());
    for (int i = 0; i < count; ++i) {
        CardView& card = layout::OfferFaceUp(*handView, i);
        TweenMove(card, poses[i].position, seconds, layout::kStartDelay,
                  i == count - 1 && onLastArrived.target ? onLastArrived : Message{});
        TweenScale(card, seconds, layout::kStartDelay);

        auto turn = CardTween(seconds, layout::kStartDelay, easeTypeRotate);
        turn.z = poses[i].degrees;
        engine::named_tween::RotateTo(card.Object(), turn);
    }
}

void AbstractHandViewDecorator::TweenToOrigin(int index, float seconds, float delay,
                                              const Message& onArrived) const {
    CardView& card = layout::Withhold(*handView, index);
    // Only the move is staggered: at 0.7 seconds the card at index 3 travels for 0.76, while its
    // scaling still takes 0.7.
    TweenMove(card, engine::Vec3{0}, seconds + layout::kStagger * static_cast<float>(index), delay,
              onArrived);
    TweenScale(card, seconds, delay);
}

void AbstractHandViewDecorator::TweenMove(CardView& card, engine::Vec3 place, float seconds,
                                          float delay, const Message& onArrived) const {
    auto move = CardTween(seconds, delay, easeTypeMove);
    move.to = place;
    move.onComplete = onArrived.name;
    move.onCompleteParams = onArrived.value;
    if (onArrived.target) move.onCompleteTarget = onArrived.target;
    engine::named_tween::MoveTo(card.Object(), move);
}

void AbstractHandViewDecorator::TweenScale(CardView& card, float seconds, float delay) const {
    auto scale = CardTween(seconds, delay, easeTypeScale);
    scale.x = card.viewScale.x;
    scale.y = card.viewScale.y;
    engine::named_tween::ScaleTo(card.Object(), scale);
}

}  // namespace com::ravik::cardgames::views
