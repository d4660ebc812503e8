/*
 * Collects actions under a mutex and runs them in batches outside it, skipping those whose owner
 * tests false by then.
 */
#include "engine/scene/main_thread_queue.h"

namespace engine {

void MainThreadQueue::Enqueue(Owner owner, Action action) {
    const std::lock_guard lock{mutex_};
    actions_.emplace_back(std::move(owner), std::move(action));
}

void MainThreadQueue::RunQueued() {
    // Running without the lock lets an action call `Enqueue` without deadlock; what it adds waits
    // for the next call.
    decltype(actions_) due;
    {
        const std::lock_guard lock{mutex_};
        due.swap(actions_);
    }
    for (const auto& [owner, action] : due) {
        if (owner) Guarded(action);
    }
}

bool MainThreadQueue::IsEmpty() const {
    const std::lock_guard lock{mutex_};
    return actions_.empty();
}

}  // namespace engine
