#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/runtime.h"
#include "fakes/ports.h"
#include "fakes/recorded_log.h"

namespace fakes {

/// A `Runtime` without a window, on a virtual clock, with a hand that taps it.
class Rig {
public:
    static constexpr float kFrame = 1.0F / 60;

    struct Options {
        std::uint64_t seed = 1;
        engine::Vec2 screenSize{1280, 720};
        /// Real ports, to stand in place of the fake ones.
        engine::Fonts* fonts = nullptr;
        engine::Web* web = nullptr;
        engine::Resources* resources = nullptr;
    };

    Rig() : Rig(Options{}) {}
    explicit Rig(const Options& options);
    virtual ~Rig() = default;

    engine::Runtime& GetRuntime() const { return *runtime_; }
    /// Quits, and begins a new run over the same files.
    virtual void Restart();
    /// Loads a scene made by `builder`, which takes one frame.
    void Load(engine::Runtime::SceneBuilder builder);

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until the condition holds; false if it still does not after that long.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 60);
    /// Steps until the condition holds, and says how long that took. Throws after a minute.
    double SecondsUntil(const std::function<bool()>& condition);

    /// The first object of that name, an active one if there is any. Throws if there is none at
    /// all.
    engine::GameObject& Object(std::string_view name) const;
    bool IsShown(std::string_view name) const;
    /// The middle of the object's rectangle, in window pixels.
    engine::Vec2 ScreenPoint(const engine::GameObject& object) const;
    /// A control of that name is shown, lies on top, and would take a press.
    bool CanTap(std::string_view name) const { return TapPoint(name).has_value(); }

    // Each of these posts real input, and steps the frames that deliver it.

    /// Throws unless `CanTap`.
    void Tap(std::string_view name);
    void TapAt(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Send(engine::InputEvent::Type type, engine::Vec2 point = engine::Vec2{0});
    void PressBack() { Send(engine::InputEvent::Type::BackKey); }
    void TypeText(const std::string& text);

    RecordedLog log;
    Outside outside;
    /// Called at the end of every frame.
    std::function<void()> afterFrame;

protected:
    std::optional<engine::Vec2> TapPoint(std::string_view name) const;

private:
    void StartRun();

    Options options_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace fakes
