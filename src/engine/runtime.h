#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/input/input.h"
#include "engine/ports/ports.h"
#include "engine/scene/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/main_thread_queue.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweener.h"
#include "engine/widgets/pointer_router.h"
#include "engine/world/camera.h"

namespace engine {

struct DrawList;

/// One run of the app. It owns the scenes, the clock and all that exists once in a process, and
/// moves only by `Step`, so a seed and a list of taps repeat a run exactly.
class Runtime {
public:
    /// Adds a scene's objects below `root`.
    using SceneBuilder = std::function<void(GameObject& root)>;

    /// A longer stall counts as this much.
    static constexpr float kLongestFrame = 1.0F / 3;

    Runtime(Ports outside, Vec2 screenSize);
    /// Quits if that has not happened, and destroys every object.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Scenes. Loading an unknown one logs an error and changes nothing.

    void RegisterScene(const std::string& name, SceneBuilder builder);
    /// At the end of this frame, or of the coming one when none is under way.
    void LoadScene(const std::string& name);
    /// One frame later than that.
    void LoadSceneAsync(const std::string& name);
    const std::string& SceneName() const { return sceneName_; }
    /// Above everything: first the kept objects, then the scene.
    GameObject& Root() const { return *root_; }
    GameObject& SceneRoot() const { return *scene_; }
    GameObject& KeptRoot() const { return *kept_; }

    /// One on an active object that is not marked for destruction, kept ones first; or null.
    template <class T>
    T* FindObjectOfType() const {
        for (T* component : root_->GetComponentsInChildren<T>()) {
            if (!component->Object().IsMarkedForDestruction()) return component;
        }
        return nullptr;
    }

    /// This run's one `T`, made on first use, from the runtime if it has such a constructor.
    template <class T>
    T& PerRun() {
        std::shared_ptr<void>& instance = perRun_[typeid(T)];
        if (!instance) {
            if constexpr (std::is_constructible_v<T, Runtime&> && !std::is_aggregate_v<T>) {
                instance = std::make_shared<T>(*this);
            } else {
                instance = std::make_shared<T>();
            }
        }
        return *static_cast<T*>(instance.get());
    }

    // Time and screen.

    const Clock& GetClock() const { return clock_; }
    /// Asks for the next frame within that time. It holds for one frame.
    void KeepAwake(float seconds = 0);
    const Camera& MainCamera() const { return camera_; }
    /// Each scene begins with the camera's default.
    void SetOrthographicSize(float size);

    /// Runs the quit hooks, at the end of the frame if one is under way.
    void Quit();
    bool HasQuit() const { return hasQuit_; }

    // For the host, between frames.

    void Post(InputEvent event) { input.Post(std::move(event)); }
    /// One frame: input, the main-thread queue, starts, updates, routines, tweens, destruction and
    /// scene loads; then the preferences are written.
    void Step(float seconds);
    /// Replaces the list with the present picture.
    void Draw(DrawList& list);
    /// How long the host may sleep when no input comes: `kLongestFrame` at most.
    float SecondsUntilDue() const;
    void Resize(Vec2 screenSize);
    void SetFocus(bool hasFocus);
    void SetPaused(bool isPaused);

    const Ports ports;
    Preferences preferences;
    Input input;
    MainThreadQueue mainThread;
    /// For the host; 0 leaves the rate to the display.
    int targetFrameRate = 0;
    int vSyncCount = 1;
    /// Shows where nothing is drawn.
    Color background{0, 0, 0, 1};

    // The engine's own parts reach each other through these.

    Lifecycle& GetLifecycle() { return lifecycle_; }
    Scheduler& GetScheduler() { return scheduler_; }
    Tweener& GetTweener() { return tweener_; }
    PointerRouter& GetPointerRouter() { return pointerRouter_; }

private:
    struct PendingLoad {
        std::string name;
        int framesToWait = 0;
    };

    void RequestLoad(const std::string& name, int framesToWait);
    void LoadPendingScene();
    void Settle();
    void FitCanvases();
    void RunQuitHooks();

    Clock clock_;
    Camera camera_;
    std::map<std::type_index, std::shared_ptr<void>> perRun_;
    std::map<std::string, SceneBuilder> builders_;
    Lifecycle lifecycle_;
    Scheduler scheduler_{clock_};
    Tweener tweener_{clock_};
    PointerRouter pointerRouter_{*this};
    std::unique_ptr<GameObject> root_;
    GameObject* kept_;
    GameObject* scene_;
    std::string sceneName_;
    std::optional<PendingLoad> pendingLoad_;
    float keepAwake_ = 0;
    bool isInFrame_ = false;
    bool isQuitRequested_ = false;
    bool hasQuit_ = false;
};

}  // namespace engine
