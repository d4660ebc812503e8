/*
 * Drives a run by `Step`, which passes each frame through its parts in a fixed order. Scene loads,
 * and a quit asked for during a frame, are only recorded when requested and are carried out at set
 * points of `Step`, so the code that asks is not destroyed beneath itself. `Settle` then brings
 * starts and destruction to rest before anything is drawn.
 */
#include "engine/runtime.h"

#include <glm/common.hpp>

#include <algorithm>
#include <utility>

#include "engine/picture.h"
#include "engine/widgets/canvas.h"

namespace engine {

Runtime::Runtime(Ports outside, Vec2 screenSize)
    : ports(outside),
      preferences(outside.files),
      camera_{glm::max(screenSize, 1.0F)},
      root_(std::make_unique<GameObject>(*this, "root", nullptr)),
      kept_(&root_->AddChild("kept")),
      scene_(&root_->AddChild("scene")) {}

Runtime::~Runtime() {
    // The quit hooks run while every object still exists. The scene goes before the kept objects,
    // so its `OnDestroy` hooks can still reach those.
    RunQuitHooks();
    lifecycle_.DestroyNow(*scene_);
    lifecycle_.DestroyNow(*kept_);
    scheduler_.Sweep();
    lifecycle_.FreeDestroyed();
    preferences.Flush();
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

void Runtime::LoadScene(const std::string& name) { RequestLoad(name, 0); }

void Runtime::LoadSceneAsync(const std::string& name) { RequestLoad(name, 1); }

// The shortest request of a frame wins: 0.1 followed by 0 leaves 0, and a later 0.2 changes
// nothing.
void Runtime::KeepAwake(float seconds) { keepAwake_ = std::min(keepAwake_, seconds); }

void Runtime::SetOrthographicSize(float size) {
    camera_.orthographicSize = size;
    FitCanvases();
}

void Runtime::Quit() {
    isQuitRequested_ = true;
    if (!isInFrame_) RunQuitHooks();
}

void Runtime::Step(float seconds) {
    if (hasQuit_) return;
    isInFrame_ = true;
    // This is reset before any hook runs, so a request lasts only if it is repeated in each frame.
    keepAwake_ = kLongestFrame;
    // A stall of 2 seconds advances the clock by a third of a second, and a negative time by
    // nothing.
    clock_.Advance(std::clamp(seconds, 0.0F, kLongestFrame));

    input.BeginFrame(pointerRouter_);
    mainThread.RunQueued();
    lifecycle_.StartPending();
    lifecycle_.Update();
    scheduler_.Tick();
    tweener_.Tick();
    Settle();
    LoadPendingScene();
    lifecycle_.LateUpdate();
    // `LateUpdate` may have added or destroyed objects since the last time.
    Settle();

    isInFrame_ = false;
    if (isQuitRequested_) RunQuitHooks();
    preferences.Flush();
}

void Runtime::Draw(DrawList& list) {
    pointerRouter_.RefreshLooks();
    DrawPicture(*this, list);
}

float Runtime::SecondsUntilDue() const {
    if (pendingLoad_ || input.HasPendingEvents() || lifecycle_.HasPendingWork() ||
        !mainThread.IsEmpty()) {
        return 0;
    }
    // The earliest of the three decides. A moment already past gives a negative number, which
    // becomes 0.
    const double seconds =
        std::min({double{keepAwake_}, scheduler_.SecondsUntilDue(), tweener_.SecondsUntilDue()});
    return static_cast<float>(std::max(0.0, seconds));
}

void Runtime::Resize(Vec2 screenSize) {
    screenSize = glm::max(screenSize, 1.0F);
    if (screenSize == camera_.screenSize) return;
    camera_.screenSize = screenSize;
    FitCanvases();
    lifecycle_.BroadcastResize();
}

// The process may be ended without another frame after either of these two.
void Runtime::SetFocus(bool hasFocus) {
    lifecycle_.BroadcastFocus(hasFocus);
    preferences.Flush();
}

void Runtime::SetPaused(bool isPaused) {
    lifecycle_.BroadcastPause(isPaused);
    preferences.Flush();
}

void Runtime::RequestLoad(const std::string& name, int framesToWait) {
    // An unknown name leaves an earlier request standing, while a known one replaces it.
    if (!builders_.contains(name)) return LogError("There is no scene named \"" + name + "\"");
    pendingLoad_ = {name, framesToWait};
}

void Runtime::LoadPendingScene() {
    // The count is tested before it is lowered: 0 loads in this frame, 1 returns once and loads in
    // the next.
    if (!pendingLoad_ || pendingLoad_->framesToWait-- > 0) return;
    // The request is cleared before the builder runs, so a load that the builder asks for is kept
    // for a later frame.
    sceneName_ = std::exchange(pendingLoad_, std::nullopt)->name;
    lifecycle_.DestroyNow(*scene_);
    scene_ = &root_->AddChild("scene");
    SetOrthographicSize(Camera::kDefaultOrthographicSize);
    Guarded([&] { lifecycle_.Build([&] { builders_.at(sceneName_)(*scene_); }); });
    lifecycle_.WakeActivated();
    Settle();
}

// Nothing is drawn before it has started, or after it was to be destroyed.
void Runtime::Settle() {
    // Hooks that run here can mark or add further objects, so the rounds go on until one leaves
    // nothing pending.
    while (lifecycle_.HasPendingWork()) {
        lifecycle_.DestroyMarked();
        lifecycle_.StartPending();
    }
    scheduler_.Sweep();
    lifecycle_.FreeDestroyed();
}

void Runtime::FitCanvases() {
    for (Canvas* canvas : Canvas::InDrawingOrder(*this)) canvas->Fit();
}

void Runtime::RunQuitHooks() {
    // The flag is set before the broadcast, so a hook that calls `Quit` does not start it again.
    if (std::exchange(hasQuit_, true)) return;
    lifecycle_.BroadcastQuit();
    preferences.Flush();
}

}  // namespace engine
