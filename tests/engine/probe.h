/*
 * A component for tests that records the engine's calls as "name hook" lines in a shared trace and
 * can run an action inside some of them. Without a trace it still runs its actions and collects
 * messages. The trace is held by plain pointer, so it must outlive the probe.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

using Trace = std::vector<std::string>;

/// Writes down the hooks that reach it, and runs whatever a test hangs on them.
class Probe : public Component {
public:
    Probe() = default;
    explicit Probe(Trace& trace) : trace_(&trace) {}

    Action onStart;
    Action onUpdate;
    Action onDestroy;
    std::vector<MessageValue> messages;

private:
    void Awake() override { Note("awake"); }
    void Start() override { Note("start", onStart); }
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override { Note("destroy", onDestroy); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnMessage(std::string_view name, const MessageValue& value) override {
        messages.push_back(value);
        Note(std::string{name});
    }

    // The line is written before the action runs, so whatever the action triggers is traced after
    // it. Nothing touches the probe afterwards, as the action may destroy it.
    void Note(const std::string& hook, const Action& action = {}) {
        if (trace_) trace_->push_back(Object().name + " " + hook);
        if (action) action();
    }

    Trace* trace_ = nullptr;
};

}  // namespace engine
