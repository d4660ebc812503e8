/*
 * Keeps tweens in the order they were added and advances them once per `Tick`. Killing only marks
 * a tween as over, and `Tick` sweeps at its end, so indices hold while setters and completions
 * call back in.
 */
#include "engine/tween/tweener.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

bool IsRunningOn(const TweenState& tween, const Tracked& target, TweenState::Face face) {
    return !tween.isOver && tween.face == face && tween.target.Get() == &target;
}

}  // namespace

std::shared_ptr<TweenState> Tweener::Add(TweenState tween) {
    tween.creationTime = clock_.now;
    return tweens_.emplace_back(std::make_shared<TweenState>(std::move(tween)));
}

void Tweener::Kill(const Tracked& target, TweenState::Face face) {
    for (const auto& tween : tweens_) tween->isOver |= IsRunningOn(*tween, target, face);
}

int Tweener::Count(const Tracked& target, TweenState::Face face) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& tween) {
        return IsRunningOn(*tween, target, face);
    }));
}

void Tweener::Tick() {
    // Those that a completion starts wait for the next frame, so no chain of them can hang.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Guarded([&] { Advance(i); });
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->isOver || !tween->target; });
}

// Zero or less means that a tween is due or already running; infinity means that none is held.
double Tweener::SecondsUntilDue() const {
    double seconds = std::numeric_limits<double>::infinity();
    for (const auto& tween : tweens_) {
        seconds = std::min(seconds, tween->creationTime + tween->delay - clock_.now);
    }
    return seconds;
}

void Tweener::Advance(std::size_t index) {
    // This refers to the shared state, not the vector's slot, so it outlasts a callback that adds
    // tweens.
    TweenState& tween = *tweens_[index];
    const double startTime = tween.creationTime + tween.delay;
    if (tween.isOver || !tween.target || !clock_.HasReached(startTime)) return;

    // A duration of 0 is done on its first step, so the division by it below is not reached.
    const bool isDone = clock_.HasReached(startTime + tween.duration);
    try {
        if (!tween.apply) {
            tween.apply = tween.begin();
            SupersedeOlderThan(index);
        }
        if (!tween.isSuperseded) {
            const auto elapsed = static_cast<float>(std::max(0.0, clock_.now - startTime));
            tween.apply(isDone ? 1 : Eased(tween.ease, elapsed / tween.duration));
        }
    } catch (...) {
        // A tween that throws is not tried again, and its completion does not run.
        tween.isOver = true;
        throw;
    }

    // Setting the value may have killed the tween or destroyed its target.
    if (!isDone || tween.isOver || !tween.target) return;
    tween.isOver = true;
    if (tween.completion && tween.completionOwner) tween.completion();
}

void Tweener::SupersedeOlderThan(std::size_t index) {
    const TweenState& newer = *tweens_[index];
    if (newer.property == TweenState::Property::Free) return;
    // Older means added earlier, under either face. One still waiting out its delay is marked too,
    // and then never writes its value.
    for (std::size_t i = 0; i < index; ++i) {
        TweenState& older = *tweens_[i];
        older.isSuperseded |= older.property == newer.property && older.target == newer.target;
    }
}

}  // namespace engine
