/*
 * Runs each routine from one `co_await` to the next, keeping its wake time in an entry. Stopping
 * or finishing only sets `isOver`; `Sweep` destroys the coroutine later, so a routine can stop
 * itself while it executes.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/scene/game_object.h"

namespace engine {

RoutineId Scheduler::Start(const Component& owner, Routine routine) {
    const RoutineId id{++lastId_};
    // Each entry has its own allocation, so the reference held by `Resume` survives when a routine
    // starts others and the vector grows.
    entries_.push_back(std::make_unique<Entry>(Entry{id, &owner, std::move(routine)}));
    // The routine runs up to its first wait before the caller gets the id, and may already be
    // over.
    Resume(*entries_.back());
    return id;
}

void Scheduler::Stop(RoutineId id) {
    for (const auto& entry : entries_) entry->isOver |= entry->id == id;
}

void Scheduler::StopAllOf(const Component& owner) {
    for (const auto& entry : entries_) entry->isOver |= entry->owner == &owner;
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto& entry) { return entry->id == id && !entry->isOver; });
}

void Scheduler::Tick() {
    // By index, since a routine may start others.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        // The frame test keeps a routine that waits for 0 seconds, or one started during this
        // loop, from running twice in a frame.
        if (!entry.isOver && entry.lastFrame < clock_.frame && clock_.HasReached(entry.wakeTime)) {
            Resume(entry);
        }
    }
}

void Scheduler::Sweep() {
    // What a routine holds may start or stop others as it goes, so the list is put in order first.
    std::vector<std::unique_ptr<Entry>> ended;
    for (auto& entry : entries_) {
        if (entry->isOver) ended.push_back(std::move(entry));
    }
    std::erase(entries_, nullptr);
}

// Infinity when nothing is waiting, and negative when a routine is overdue.
double Scheduler::SecondsUntilDue() const {
    double seconds = std::numeric_limits<double>::infinity();
    for (const auto& entry : entries_) {
        if (!entry->isOver) seconds = std::min(seconds, entry->wakeTime - clock_.now);
    }
    return seconds;
}

void Scheduler::Resume(Entry& entry) {
    const Routine::Coroutine coroutine = entry.routine.coroutine_;
    entry.lastFrame = clock_.frame;
    coroutine.resume();
    // Read after resuming, since the `co_await` just reached sets the wait: 0.5 at time 10 gives
    // 10.5.
    entry.wakeTime = clock_.now + coroutine.promise().wait.seconds;
    // Combined with the old value, as the routine may have stopped itself while it ran.
    entry.isOver |= coroutine.done();
    if (const std::exception_ptr failure = coroutine.promise().failure) {
        Guarded([&] { std::rethrow_exception(failure); });
    }
}

}  // namespace engine
