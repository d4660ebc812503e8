/*
 * Runs the engine frame by frame and plays the part of the user's hand. Time passes only through
 * `Step`: waits are counted in frames, and input is posted as events that the following frame
 * takes in. Controls are found by name from the root, and tapped at their middle if the pointer
 * would really hit them there. A restart builds a new runtime over the same `outside`, so files
 * and draws carry over.
 */
#include "fakes/rig.h"

#include <cmath>
#include <stdexcept>

#include "engine/widgets/selectable.h"

namespace fakes {
namespace {

using engine::GameObject;
using engine::Vec2;
using Type = engine::InputEvent::Type;

/// The first active object of that name that `accept` agrees to.
template <class Accept>
GameObject* FindActive(GameObject& object, std::string_view name, Accept accept) {
    // An inactive object hides all that lies below it, so its children are not searched.
    if (!object.IsActiveSelf()) return nullptr;
    if (object.name == name && accept(object)) return &object;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindActive(object.Child(i), name, accept)) return found;
    }
    return nullptr;
}

bool Any(const GameObject& /*object*/) { return true; }

}  // namespace

Rig::Rig(const Options& options) : outside(options.seed), options_(options) { StartRun(); }

void Rig::Restart() {
    // Read while the old run still exists, so that a screen resized since the start keeps its
    // size.
    options_.screenSize = runtime_->MainCamera().screenSize;
    // Goes before the new one is made. The assignment in `StartRun` alone would build the new
    // runtime while the old one still held the same files.
    runtime_.reset();
    StartRun();
}

void Rig::StartRun() {
    const engine::Ports ports{
        .random = outside.random,
        .files = outside.files,
        .resources = options_.resources ? *options_.resources : outside.resources,
        .fonts = options_.fonts ? *options_.fonts : outside.fonts,
        .audio = outside.audio,
        .web = options_.web ? *options_.web : outside.web,
        .device = outside.device,
    };
    runtime_ = std::make_unique<engine::Runtime>(ports, options_.screenSize);
}

void Rig::Load(engine::Runtime::SceneBuilder builder) {
    runtime_->RegisterScene("test", std::move(builder));
    runtime_->LoadScene("test");
    Step();
}

void Rig::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runtime_->Step(kFrame);
        if (afterFrame) afterFrame();
    }
}

// Rounds to whole frames: half a second is 30, and 0.005 seconds is none.
void Rig::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

bool Rig::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // Checks before the first step and after the last, so one second allows 60 steps and 61
    // checks. Frames that the condition steps by itself are not counted.
    for (long frames = std::lround(seconds / kFrame); !condition(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

double Rig::SecondsUntil(const std::function<bool()>& condition) {
    const double start = runtime_->GetClock().now;
    if (!WaitUntil(condition)) throw std::runtime_error("what is waited for does not happen");
    return runtime_->GetClock().now - start;
}

GameObject& Rig::Object(std::string_view name) const {
    if (GameObject* active = FindActive(runtime_->Root(), name, Any)) return *active;
    if (GameObject* inactive = runtime_->Root().Find(name)) return *inactive;
    throw std::runtime_error("there is no object named \"" + std::string{name} + '"');
}

bool Rig::IsShown(std::string_view name) const {
    return FindActive(runtime_->Root(), name, Any) != nullptr;
}

Vec2 Rig::ScreenPoint(const GameObject& object) const {
    // Works from right to left: the middle in local units, then in the world, then on the screen.
    return (runtime_->MainCamera().WorldToScreen() *
            object.LocalToWorld())(object.LocalRect().Center());
}

std::optional<Vec2> Rig::TapPoint(std::string_view name) const {
    // The hit test must come back with this very control. One that is covered is passed over, and
    // the search goes on to others of the same name.
    const GameObject* found = FindActive(runtime_->Root(), name, [&](const GameObject& object) {
        const auto* control = object.GetComponent<engine::Selectable>();
        return control &&
               runtime_->GetPointerRouter().HitTest(ScreenPoint(object)).control == control;
    });
    if (!found) return std::nullopt;
    return ScreenPoint(*found);
}

void Rig::Tap(std::string_view name) {
    const std::optional<Vec2> point = TapPoint(name);
    if (!point) throw std::runtime_error('"' + std::string{name} + "\" cannot be tapped");
    TapAt(*point);
}

void Rig::TapAt(Vec2 point) {
    Send(Type::PointerDown, point);
    Send(Type::PointerUp, point);
    // Only posted, so it is handled in whatever frame is stepped next.
    runtime_->Post({.type = Type::PointerGone});
}

void Rig::Drag(Vec2 from, Vec2 to) {
    Send(Type::PointerDown, from);
    // Stops halfway, so the drag is seen to move over two frames: from 0 to 100 it passes 50.
    Send(Type::PointerMove, (from + to) * 0.5F);
    Send(Type::PointerMove, to);
    Send(Type::PointerUp, to);
    runtime_->Post({.type = Type::PointerGone});
}

void Rig::Send(Type type, Vec2 point) {
    runtime_->Post({.type = type, .position = point});
    Step();
}

void Rig::TypeText(const std::string& text) {
    runtime_->Post({.type = Type::Text, .text = text});
    Step();
}

}  // namespace fakes
