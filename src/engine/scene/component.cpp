/*
 * Hands routines to the runtime's scheduler with this component as their owner, by which
 * `StopAllRoutines` finds them. A delayed action is a small routine too, so it is stopped in the
 * same ways.
 */
#include "engine/scene/component.h"

#include "engine/runtime.h"

namespace engine {
namespace {

// Both parameters are taken by value because the coroutine outlives the call to `Invoke` and must
// hold its own action.
Routine WaitThenRun(float seconds, Action action) {
    co_await Wait{seconds};
    action();
}

}  // namespace

Runtime& Component::GetRuntime() const { return object_->GetRuntime(); }

float Component::DeltaTime() const { return GetRuntime().GetClock().deltaTime; }

RoutineId Component::StartRoutine(Routine routine) {
    // A destroyed component is refused silently; only an inactive object is logged.
    if (!IsAlive()) return RoutineId::None;
    if (!object_->IsActiveInHierarchy()) {
        LogError("A routine cannot start on the inactive object " + object_->name);
        return RoutineId::None;
    }
    return GetRuntime().GetScheduler().Start(*this, std::move(routine));
}

RoutineId Component::Invoke(float seconds, Action action) {
    return StartRoutine(WaitThenRun(seconds, std::move(action)));
}

void Component::StopRoutine(RoutineId id) { GetRuntime().GetScheduler().Stop(id); }

void Component::StopAllRoutines() { GetRuntime().GetScheduler().StopAllOf(*this); }

bool Component::IsRoutineRunning(RoutineId id) const {
    return GetRuntime().GetScheduler().IsRunning(id);
}

}  // namespace engine
