#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/event.h"

namespace engine {

/// Takes actions from any thread, and runs them on the main one early in the next frame.
class MainThreadQueue {
public:
    /// Another thread passes a copy of an `Owner` that was made on the main thread.
    void Enqueue(Owner owner, Action action);

    void RunQueued();
    bool IsEmpty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Owner, Action>> actions_;
};

}  // namespace engine
