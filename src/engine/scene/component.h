#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/routine.h"

namespace engine {

class GameObject;
class Runtime;
class Widget;

/// The optional parameter of a message that is sent by name.
using MessageValue = std::variant<std::monostate, int, float, Vec2, Vec3>;

/// A piece of behaviour on a scene object. The engine calls its hooks; an exception that leaves
/// one is logged. `Object` and `GetRuntime` work from the moment it has been added to an object.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    GameObject& Object() const { return *object_; }
    Runtime& GetRuntime() const;
    /// The seconds that this frame stands for.
    float DeltaTime() const;

    /// Runs the routine up to its first wait. It stops when the object is deactivated or
    /// destroyed. On an inactive object nothing runs, and an error is logged.
    RoutineId StartRoutine(Routine routine);
    /// A routine that waits and then runs the action.
    RoutineId Invoke(float seconds, Action action);
    /// A routine that stops itself runs on to its next wait.
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    /// A quick cast for the walks over a canvas; null for all but widgets.
    virtual Widget* AsWidget() { return nullptr; }

    /// Components that start together do so from the lowest order up, and then as they were added.
    int startOrder = 0;

protected:
    /// Once, when the object is first active and whatever is building it has finished.
    virtual void Awake() {}
    /// After `Awake`, and each time the object becomes active again.
    virtual void OnEnable() {}
    /// Once, while active, before the first `Update` and before it is first drawn.
    virtual void Start() {}
    /// Every frame while active. The host sleeps when nothing is due, so an `Update` that animates
    /// calls `Runtime::KeepAwake`. An override does not call this one.
    virtual void Update() { hasUpdate_ = false; }
    /// Like `Update`, after the frame's routines and tweens.
    virtual void LateUpdate() { hasLateUpdate_ = false; }
    /// Only if it woke. All that is destroyed with it is still whole.
    virtual void OnDestroy() {}

    // These reach every component that has woken.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}
    /// This reaches every component that has started, in the order in which they started.
    virtual void OnScreenResized() {}

    /// From `GameObject::SendMessage`, active or not.
    virtual void OnMessage(std::string_view /*name*/, const MessageValue& /*value*/) {}
    /// From `GameObject::Validate`: the scene settings have been changed.
    virtual void OnValidate() {}

private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject* object_ = nullptr;
    std::uint64_t sequence_ = 0;
    bool isAwake_ = false;
    bool isEnabled_ = false;
    bool isStarted_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
};

}  // namespace engine
