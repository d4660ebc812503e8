#pragma once

#include <functional>
#include <memory>

#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

namespace engine {

class CanvasGroup;
class Image;
struct TweenState;

/// A tween that has just been started, and can still be adjusted:
///
///     tween::LocalMove(card, place, 0.7F).SetDelay(0.125F).SetEase(Ease::Linear);
class Tween {
public:
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween SetEase(Ease ease);
    Tween SetDelay(float seconds);
    /// An empty action is allowed.
    Tween OnComplete(Owner owner, Action action);

private:
    std::shared_ptr<TweenState> state_;
};

/// The fluent face. The first argument is the tween's target, and each starts from the value that
/// it finds when its delay is over.
namespace tween {

Tween LocalMove(GameObject& object, Vec3 to, float seconds);
Tween Move(GameObject& object, Vec3 worldPosition, float seconds);
Tween AnchorMove(GameObject& object, Vec2 anchoredPosition, float seconds);
/// The short way round.
Tween LocalRotate(GameObject& object, float degrees, float seconds);
Tween Scale(GameObject& object, Vec3 to, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Image& image, float alpha, float seconds);
/// Any value that lives as long as `target`.
Tween To(GameObject& target, std::function<float()> get, std::function<void(float)> set, float to,
         float seconds);

/// Ends this face's tweens of the target where they stand, without completing them.
void Kill(GameObject& target);
void Kill(Component& target);

}  // namespace tween
}  // namespace engine
