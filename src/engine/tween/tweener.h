#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/clock.h"
#include "engine/tween/ease.h"

namespace engine {

/// One value on its way, under either face of tweening.
struct TweenState {
    enum class Face { Fluent, Named };
    enum class Property { Free, Position, Rotation, Scale, Alpha };
    /// Sets the value for a progress from 0 to 1.
    using Apply = std::function<void(float progress)>;

    Owner target;
    Face face = Face::Fluent;
    Property property = Property::Free;
    /// Runs when the delay is over, and reads the value to start from.
    std::function<Apply()> begin;
    float duration = 0;
    float delay = 0;
    Ease ease = kDefaultEase;
    Owner completionOwner;
    Action completion;

    Apply apply;
    double creationTime = 0;
    bool isSuperseded = false;
    bool isOver = false;
};

/// The core under both faces. A tween goes on while its target is inactive, and dies with it. One
/// that begins takes its property over from older ones, which still complete on time.
class Tweener {
public:
    explicit Tweener(const Clock& clock) : clock_(clock) {}

    std::shared_ptr<TweenState> Add(TweenState tween);
    /// Without completing them.
    void Kill(const Tracked& target, TweenState::Face face);
    int Count(const Tracked& target, TweenState::Face face) const;

    void Tick();
    double SecondsUntilDue() const;

private:
    void Advance(std::size_t index);
    void SupersedeOlderThan(std::size_t index);

    const Clock& clock_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
