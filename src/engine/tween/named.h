#pragma once

#include <optional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

/// The face of tweening that is driven by a table of options, and calls back by message name:
///
///     named_tween::MoveTo(chip, {.x = spot.x, .y = spot.y, .time = 0.5F});
namespace engine::named_tween {

struct Options {
    /// For the reader alone.
    std::string name;
    /// For `ValueTo`: two floats, two `Vec2` or two `Vec3`.
    MessageValue from;
    /// For the others, a `Vec3`: where to go, unless `x`, `y` or `z` says otherwise.
    MessageValue to;
    /// An axis that is not given stays as it is. A rotation is about z.
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> z;
    float time = 1;
    float delay = 0;
    /// In the parent's space rather than the world's.
    bool isLocal = false;
    Ease easeType = kDefaultEase;
    /// For `ValueTo`: the message that takes each new value to the tweened object.
    std::string onUpdate;
    std::string onComplete;
    /// The tweened object itself when not given.
    std::optional<Handle<GameObject>> onCompleteTarget;
    MessageValue onCompleteParams;
};

void MoveTo(GameObject& object, const Options& options);
void ScaleTo(GameObject& object, const Options& options);
void RotateTo(GameObject& object, const Options& options);
void ValueTo(GameObject& object, const Options& options);

/// Ends this face's tweens of the object without completing them.
void Stop(GameObject& object);
/// A tween that is completing no longer counts.
int Count(const GameObject& object);

}  // namespace engine::named_tween
