/*
 * Turns a table of options into a `TweenState` with the `Named` face, so `Stop` and `Count` pass
 * over fluent tweens. The move, scale and rotate calls read the present value when `begin` runs,
 * after the delay, while `ValueTo` takes both ends from the options at once. Value updates and
 * completions reach game objects as messages sent by name.
 */
#include "engine/tween/named.h"

#include <stdexcept>

#include "engine/runtime.h"
#include "engine/tween/blend.h"

namespace engine::named_tween {
namespace {

using Property = TweenState::Property;

void Start(GameObject& object, const Options& options, Property property,
           std::function<TweenState::Apply()> begin) {
    TweenState tween{.target = object,
                     .face = TweenState::Face::Named,
                     .property = property,
                     .begin = std::move(begin),
                     .duration = options.time,
                     .delay = options.delay,
                     .ease = options.easeType};
    if (!options.onComplete.empty()) {
        // The receiver is also the completion's owner, so the tweener sends nothing once the
        // receiver has been destroyed.
        const Handle<GameObject> receiver = options.onCompleteTarget.value_or(object);
        tween.completionOwner = receiver;
        tween.completion = [receiver, message = options.onComplete,
                            value = options.onCompleteParams] {
            receiver->SendMessage(message, value);
        };
    }
    object.GetRuntime().GetTweener().Add(std::move(tween));
}

// Each axis comes from its own option, else from a `Vec3` in `to`, else from `present`. With a
// present value of (1, 2, 3), no `to` and y = 5, the result is (1, 5, 3).
Vec3 Destination(Vec3 present, const Options& options) {
    const Vec3 to = std::holds_alternative<Vec3>(options.to) ? std::get<Vec3>(options.to) : present;
    return {options.x.value_or(to.x), options.y.value_or(to.y), options.z.value_or(to.z)};
}

// Returns false and starts nothing unless both ends hold exactly `Value`, which lets `ValueTo` try
// one type after another.
template <class Value>
bool StartValueOfType(GameObject& object, const Options& options) {
    const auto* from = std::get_if<Value>(&options.from);
    const auto* to = std::get_if<Value>(&options.to);
    if (!from || !to) return false;
    // The message name is copied because `options` is a reference that may be gone when the tween
    // runs.
    const auto send = [&object, message = options.onUpdate](Value value) {
        object.SendMessage(message, value);
    };
    Start(object, options, Property::Free, [apply = Between(*from, *to, send)] { return apply; });
    return true;
}

}  // namespace

void MoveTo(GameObject& object, const Options& options) {
    // `options` is captured by value, since `begin` runs long after this call may have returned.
    Start(object, options, Property::Position, [&object, options] {
        const bool isLocal = options.isLocal;
        const Vec3 from = isLocal ? object.LocalPosition() : object.WorldPosition();
        return Between(from, Destination(from, options), [&object, isLocal](Vec3 position) {
            isLocal ? object.SetLocalPosition(position) : object.SetWorldPosition(position);
        });
    });
}

void ScaleTo(GameObject& object, const Options& options) {
    Start(object, options, Property::Scale, [&object, options] {
        return Between(object.localScale, Destination(object.localScale, options),
                       [&object](Vec3 scale) { object.localScale = scale; });
    });
}

void RotateTo(GameObject& object, const Options& options) {
    Start(object, options, Property::Rotation, [&object, options] {
        const bool isLocal = options.isLocal;
        const float from = isLocal ? object.localRotation : object.WorldRotation();
        // Only z counts. With neither `z` nor a `Vec3` in `to`, the end is the present angle and
        // nothing turns.
        const float to = Destination({0, 0, from}, options).z;
        // Going from 10 to 350 starts at 370, so the object turns back 20 degrees rather than
        // forward 340.
        return Between(NearestTurn(from, to), to, [&object, isLocal](float angle) {
            if (isLocal) {
                object.localRotation = angle;
            } else {
                object.SetWorldRotation(angle);
            }
        });
    });
}

void ValueTo(GameObject& object, const Options& options) {
    // The first type that fits starts the tween and ends the chain, so one call starts at most
    // one.
    if (!StartValueOfType<float>(object, options) && !StartValueOfType<Vec2>(object, options) &&
        !StartValueOfType<Vec3>(object, options)) {
        throw std::invalid_argument("a value tween needs two floats or two vectors of one kind");
    }
}

void Stop(GameObject& object) {
    object.GetRuntime().GetTweener().Kill(object, TweenState::Face::Named);
}

int Count(const GameObject& object) {
    return object.GetRuntime().GetTweener().Count(object, TweenState::Face::Named);
}

}  // namespace engine::named_tween
