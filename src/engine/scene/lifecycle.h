#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

/// Takes components through their hooks, from waking to destruction.
class Lifecycle {
public:
    /// Holds back waking until `build` has finished.
    void Build(const Action& build);
    void Enrol(Component& component);
    /// The component's object has become active; `WakeActivated` acts on it.
    void NoteActivated(Component& component);
    void NoteDeactivated(Component& component);
    void WakeActivated();

    void StartPending();
    void Update();
    void LateUpdate();

    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool isPaused);
    void BroadcastQuit();
    void BroadcastResize();

    void MarkForDestruction(GameObject& object);
    void DestroyMarked();
    void DestroyNow(GameObject& object);
    /// Frees what has been destroyed. None of the app's code may be executing.
    void FreeDestroyed();

    bool HasPendingWork() const { return !toStart_.empty() || !marked_.empty(); }

private:
    using Components = std::vector<Handle<Component>>;

    static void Broadcast(Components components, const std::function<void(Component&)>& hook);
    static void RunUpdates(Components& components, void (Component::*hook)(),
                           bool Component::*isOverridden);

    Components toWake_;
    Components toStart_;
    Components awake_;
    Components started_;
    Components updating_;
    Components lateUpdating_;
    std::vector<Handle<GameObject>> marked_;
    std::vector<std::unique_ptr<GameObject>> destroyed_;
    std::uint64_t lastSequence_ = 0;
    int buildDepth_ = 0;
};

}  // namespace engine
