#pragma once

#include <memory>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

/// Runs the components' routines.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    RoutineId Start(const Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);
    bool IsRunning(RoutineId id) const;

    /// Resumes those that are due, in the order in which they were started.
    void Tick();
    /// Frees those that have ended. No routine may be executing.
    void Sweep();
    double SecondsUntilDue() const;

private:
    struct Entry {
        RoutineId id;
        const Component* owner;
        Routine routine;
        double wakeTime = 0;
        std::uint64_t lastFrame = 0;
        bool isOver = false;
    };

    void Resume(Entry& entry);

    const Clock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t lastId_ = 0;
};

}  // namespace engine
