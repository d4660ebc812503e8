/*
 * Builds tweens from a getter, a setter and an end value, and hands them to the runtime's tweener.
 * The returned `Tween` shares its state with the tweener, so an ease, delay or completion set
 * afterwards still takes effect. The getter runs when the tweener calls `begin`, after the delay.
 * The lambdas hold plain references and rely on the tweener's check that the target still lives.
 */
#include "engine/tween/fluent.h"

#include "engine/runtime.h"
#include "engine/tween/blend.h"
#include "engine/widgets/image.h"

namespace engine {

Tween Tween::SetEase(Ease ease) {
    state_->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    state_->delay = seconds;
    return *this;
}

// The tweener skips the action if `owner` is gone by the time the tween ends.
Tween Tween::OnComplete(Owner owner, Action action) {
    state_->completionOwner = std::move(owner);
    state_->completion = std::move(action);
    return *this;
}

namespace tween {
namespace {

using Property = TweenState::Property;

template <class Target, class Getter, class Setter, class Value>
Tween Start(Target& target, Property property, Getter get, Setter set, Value to, float seconds) {
    return Tween{target.GetRuntime().GetTweener().Add({
        .target = target,
        .property = property,
        .begin = [=] { return Between<Value>(get(), to, set); },
        .duration = seconds,
    })};
}

// The field is captured by reference, so it has to live as long as `target` does.
template <class Target, class Value>
Tween StartOnField(Target& target, Property property, Value& field, Value to, float seconds) {
    return Start(
        target, property, [&field] { return field; }, [&field](Value value) { field = value; }, to,
        seconds);
}

}  // namespace

Tween LocalMove(GameObject& object, Vec3 to, float seconds) {
    return Start(
        object, Property::Position, [&object] { return object.LocalPosition(); },
        [&object](Vec3 position) { object.SetLocalPosition(position); }, to, seconds);
}

// Shares `Position` with `LocalMove` and `AnchorMove`, so these supersede one another although
// their coordinates differ.
Tween Move(GameObject& object, Vec3 worldPosition, float seconds) {
    return Start(
        object, Property::Position, [&object] { return object.WorldPosition(); },
        [&object](Vec3 position) { object.SetWorldPosition(position); }, worldPosition, seconds);
}

Tween AnchorMove(GameObject& object, Vec2 anchoredPosition, float seconds) {
    return StartOnField(object, Property::Position, object.anchoredPosition, anchoredPosition,
                        seconds);
}

Tween LocalRotate(GameObject& object, float degrees, float seconds) {
    // The start is shifted by whole turns: from 350 to 10 it becomes -10, and the object turns 20
    // degrees.
    return Start(
        object, Property::Rotation,
        [&object, degrees] { return NearestTurn(object.localRotation, degrees); },
        [&object](float angle) { object.localRotation = angle; }, degrees, seconds);
}

Tween Scale(GameObject& object, Vec3 to, float seconds) {
    return StartOnField(object, Property::Scale, object.localScale, to, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return StartOnField(group, Property::Alpha, group.alpha, alpha, seconds);
}

Tween Fade(Image& image, float alpha, float seconds) {
    return StartOnField(image, Property::Alpha, image.color.a, alpha, seconds);
}

// `Free` tweens never supersede one another, so two on one value both keep writing it.
Tween To(GameObject& target, std::function<float()> get, std::function<void(float)> set, float to,
         float seconds) {
    return Start(target, Property::Free, std::move(get), std::move(set), to, seconds);
}

// Matches tweens on the object itself; a `Fade` targets its component and needs the other
// overload.
void Kill(GameObject& target) {
    target.GetRuntime().GetTweener().Kill(target, TweenState::Face::Fluent);
}

void Kill(Component& target) {
    target.GetRuntime().GetTweener().Kill(target, TweenState::Face::Fluent);
}

}  // namespace tween
}  // namespace engine
