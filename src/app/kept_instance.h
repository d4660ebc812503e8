#pragma once

#include "engine/runtime.h"

/// Components that others look up when they start must have started before them.
inline constexpr int kManagerStartOrder = -100;

template <class T>
struct KeptInstance {
    engine::Handle<T> component;
};

/// Makes the first `T` of a run outlive its scene. False for any later copy, which should then
/// destroy itself.
template <class T>
bool KeepIfFirst(T& component) {
    auto& kept = component.GetRuntime().template PerRun<KeptInstance<T>>().component;
    if (kept) return false;
    kept = component;
    component.Object().KeepAcrossLoads();
    return true;
}

namespace com::commons::utils {

/// Keeps the first object that carries it across scene loads, and destroys any later one.
class DontDestroyOnLoad : public engine::Component {
private:
    void Start() override {
        if (!KeepIfFirst(*this)) Object().DestroyImmediate();
    }
};

}  // namespace com::commons::utils
