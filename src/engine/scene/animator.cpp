/*
 * Collects what is set during a frame and raises the events from `LateUpdate`, asking for a prompt
 * next frame so that they are not held up by a sleeping host.
 */
#include "engine/scene/animator.h"

#include <algorithm>
#include <utility>

#include "engine/runtime.h"

namespace engine {

void Animator::SetTrigger(const std::string& name) {
    // Setting a trigger again moves it to the end: A, B, A is reported as B, A.
    std::erase(triggers_, name);
    triggers_.push_back(name);
    GetRuntime().KeepAwake();
}

void Animator::SetInteger(const std::string& name, int value) {
    // A missing name is created as 0, so setting it to 0 first is no change, in line with
    // `GetInteger`.
    if (std::exchange(values_[name], value) == value) return;
    isChanged_ = true;
    GetRuntime().KeepAwake();
}

int Animator::GetInteger(const std::string& name) const {
    const auto value = values_.find(name);
    return value == values_.end() ? 0 : value->second;
}

void Animator::LateUpdate() {
    if (std::exchange(isChanged_, false)) onChanged.Raise();
    if (triggers_.empty()) return;
    // The list is emptied first, so a trigger set by a listener waits for the next `LateUpdate`.
    for (const std::string& trigger : std::exchange(triggers_, {})) onTrigger.Raise(trigger);
}

}  // namespace engine
