/*
 * Moves components through queues of handles: woken from `toWake_`, started from `toStart_`, then
 * called each frame from `updating_` and `lateUpdating_`, while `awake_` and `started_` serve the
 * broadcasts. Since any hook may add, disable or destroy objects, a list is swapped out or copied
 * before its hooks run, and each handle is tested again just before its call. Destruction first
 * notifies, then expires the handles and parks the objects in `destroyed_`, and `FreeDestroyed`
 * releases the memory later.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/runtime.h"

namespace engine {
namespace {

void CollectTree(GameObject& object, std::vector<GameObject*>& objects) {
    objects.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectTree(object.Child(i), objects);
}

}  // namespace

// Builds may nest: an inner one leaves the depth above 0, so its `WakeActivated` returns at once
// and the outermost build wakes everything together.
void Lifecycle::Build(const Action& build) {
    {
        // The guard lowers the depth even if `build` throws. Its scope must close before
        // `WakeActivated`, which does nothing while the depth is above 0.
        struct Depth {
            ~Depth() { --depth; }
            int& depth;
        } const building{++buildDepth_};
        build();
    }
    WakeActivated();
}

// The number is given even to a component whose object is inactive, so ties in start order follow
// the order of enrolment and not of waking.
void Lifecycle::Enrol(Component& component) {
    component.sequence_ = ++lastSequence_;
    if (!component.Object().IsActiveInHierarchy()) return;
    NoteActivated(component);
    WakeActivated();
}

void Lifecycle::NoteActivated(Component& component) { toWake_.emplace_back(component); }

// The component keeps its place in the update lists, where `RunUpdates` passes over it while it is
// disabled.
void Lifecycle::NoteDeactivated(Component& component) {
    component.isEnabled_ = false;
    component.StopAllRoutines();
}

void Lifecycle::WakeActivated() {
    if (buildDepth_ > 0) return;
    // The list is taken first because `Awake` or `OnEnable` may add components, which re-enters
    // this method and would otherwise change the list being walked.
    for (const Handle<Component>& component : std::exchange(toWake_, {})) {
        const auto isDue = [&] {
            return component && component->Object().IsActiveInHierarchy() && !component->isEnabled_;
        };
        if (isDue() && !std::exchange(component->isAwake_, true)) {
            awake_.push_back(component);
            Guarded([&] { component->Awake(); });
        }
        // `Awake` may have destroyed the component or deactivated its object, or a nested call may
        // have enabled it already.
        if (!isDue()) continue;
        component->isEnabled_ = true;
        // One that was disabled before it started is queued again here, so `toStart_` can hold it
        // twice; `StartPending` drops the second.
        if (!component->isStarted_) toStart_.push_back(component);
        Guarded([&] { component->OnEnable(); });
    }
}

void Lifecycle::StartPending() {
    // Components that a `Start` brings to life are started in this same call, in a further round.
    while (!toStart_.empty()) {
        Components due = std::exchange(toStart_, {});
        // The comparison below dereferences its handles, so empty ones must go first.
        std::erase(due, nullptr);
        // The lower `startOrder` goes first, then the earlier enrolled: order 1 with sequence 9
        // comes before order 2 with sequence 3.
        std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
            return std::tie(a->startOrder, a->sequence_) < std::tie(b->startOrder, b->sequence_);
        });
        for (const Handle<Component>& component : due) {
            if (!component || !component->isEnabled_ || component->isStarted_) continue;
            component->isStarted_ = true;
            started_.push_back(component);
            updating_.push_back(component);
            lateUpdating_.push_back(component);
            Guarded([&] { component->Start(); });
        }
    }
}

void Lifecycle::Update() { RunUpdates(updating_, &Component::Update, &Component::hasUpdate_); }

void Lifecycle::LateUpdate() {
    RunUpdates(lateUpdating_, &Component::LateUpdate, &Component::hasLateUpdate_);
}

// A component that does not override the hook says so on the first call, and is not called again.
// The list itself cannot change meanwhile, since components join it only when they start.
void Lifecycle::RunUpdates(Components& components, void (Component::*hook)(),
                           bool Component::*isOverridden) {
    bool isAnyDone = false;
    for (const Handle<Component>& handle : components) {
        // The pointer stays good after the hook even if the hook destroys the component, because
        // the memory is kept until `FreeDestroyed`.
        Component* component = handle.Get();
        if (component && component->isEnabled_) Guarded([&] { (component->*hook)(); });
        isAnyDone |= !component || !(component->*isOverridden);
    }
    if (!isAnyDone) return;
    std::erase_if(components,
                  [&](const auto& component) { return !component || !(*component.*isOverridden); });
}

// Reaches disabled components too, as `awake_` loses only destroyed ones.
void Lifecycle::BroadcastFocus(bool hasFocus) {
    Broadcast(awake_, [&](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Lifecycle::BroadcastPause(bool isPaused) {
    Broadcast(awake_, [&](Component& component) { component.OnApplicationPause(isPaused); });
}

void Lifecycle::BroadcastQuit() { Broadcast(awake_, &Component::OnApplicationQuit); }

void Lifecycle::BroadcastResize() { Broadcast(started_, &Component::OnScreenResized); }

// NOLINTNEXTLINE(performance-unnecessary-value-param): a hook may add to the list
void Lifecycle::Broadcast(Components components, const std::function<void(Component&)>& hook) {
    for (const Handle<Component>& component : components) {
        if (component) Guarded([&] { hook(*component); });
    }
}

void Lifecycle::MarkForDestruction(GameObject& object) {
    if (!std::exchange(object.isMarked_, true)) marked_.emplace_back(object);
}

// An `OnDestroy` hook may mark more objects, which go in a further round. A marked child whose
// parent went first has an empty handle by then and is skipped.
void Lifecycle::DestroyMarked() {
    while (!marked_.empty()) {
        for (const Handle<GameObject>& object : std::exchange(marked_, {})) {
            if (object) DestroyNow(*object);
        }
    }
}

void Lifecycle::DestroyNow(GameObject& object) {
    // A hook may ask again for the destruction of an object that is already on its way out.
    if (object.isDying_) return;
    object.isMarked_ = true;

    std::vector<GameObject*> doomed;
    CollectTree(object, doomed);
    Components toNotify;
    for (GameObject* member : doomed) {
        // Members that a destruction in progress has reached are not notified twice. Components
        // that have not been awake get no `OnDestroy`.
        if (std::exchange(member->isDying_, true)) continue;
        for (const auto& component : member->components_) {
            if (component->isAwake_) toNotify.emplace_back(*component);
        }
    }
    Broadcast(std::move(toNotify), &Component::OnDestroy);

    // The hooks may have changed the tree.
    doomed.clear();
    CollectTree(object, doomed);
    for (GameObject* member : doomed) {
        member->isDying_ = true;
        member->Expire();
        for (const auto& component : member->components_) component->Expire();
    }
    object.RefreshActive();
    destroyed_.push_back(object.Detach());
    object.parent_ = nullptr;
}

void Lifecycle::FreeDestroyed() {
    if (destroyed_.empty()) return;
    // A destructor may destroy more.
    std::exchange(destroyed_, {}).clear();
    // The update lists drop their own empty handles in `RunUpdates`; these two are cleared only
    // here.
    std::erase(awake_, nullptr);
    std::erase(started_, nullptr);
}

}  // namespace engine
