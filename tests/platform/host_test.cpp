/*
 * Drives a Host through a scripted run on SDL's offscreen video and dummy audio drivers. A
 * component in the scene feeds SDL one event at a time from its own Update, and what the host
 * makes of them comes back as callbacks or a button's click, each adding a word to one shared
 * list. The test compares that list once the run has ended.
 */
#include "platform/host.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <deque>

#include "desktop/temporary_folder.h"
#include "engine/runtime.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/selectable.h"

namespace platform {
namespace {

/// Hands SDL one event in each frame, and writes down what comes of them.
struct Witness : engine::Component {
    Witness(std::deque<SDL_Event> script, std::vector<std::string>& heard)
        : script(std::move(script)), heard(heard) {}

    // Waits while an event of the script's kinds is still queued: the range from SDL_QUIT to
    // SDL_FINGERUP also takes in window events and SDL_FINGERDOWN.
    void Update() override {
        EXPECT_TRUE(!isPaused || DeltaTime() == 0) << "time passes out of sight";
        // A late frame is stepped twice, and must not hand over two events at once.
        if (script.empty() || SDL_HasEvents(SDL_QUIT, SDL_FINGERUP)) return;
        // SDL copies the event into its queue, so the front can be popped straight after.
        SDL_PushEvent(&script.front());
        script.pop_front();
    }
    void OnApplicationFocus(bool hasFocus) override {
        // Only a loss is written down, so gaining the focus adds nothing to the expected list.
        if (!hasFocus) heard.emplace_back("unfocused");
    }
    void OnApplicationPause(bool isNowPaused) override {
        isPaused = isNowPaused;
        heard.emplace_back(isPaused ? "paused" : "resumed");
    }
    void OnApplicationQuit() override { heard.emplace_back("quit"); }

    std::deque<SDL_Event> script;
    std::vector<std::string>& heard;
    bool isPaused = false;
};

SDL_Event WindowEvent(SDL_WindowEventID what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = Uint8(what)}};
}

// SDL gives fingers as fractions of the window with y running down, so (0.9, 0.1) is near the top
// right, where the button is anchored.
SDL_Event Finger(SDL_EventType type) { return {.tfinger = {.type = type, .x = 0.9F, .y = 0.1F}}; }

TEST(Host, TouchFocusMinimisingAndClosingReachTheScene) {
    // SDL reads both variables when it starts its subsystems, so they must be set before the Host
    // is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Locals are destroyed in reverse: the runtime goes before the host whose ports it was given,
    // and the folder goes last.
    const desktop::TemporaryFolder data;
    Host host{CARDTABLE_ASSETS, {.dataDir = data.Path(), .size = kSmallestWindow}};
    engine::Runtime runtime{host.Ports(), host.ScreenSize()};

    std::vector<std::string> heard;
    runtime.RegisterScene("scene", [&](engine::GameObject& root) {
        auto& corner = engine::Canvas::Create(root, "Canvas")
                           .AddChild("Corner", {.anchorMin = {0.8F, 0.8F}, .anchorMax = {1, 1}});
        corner.AddComponent<engine::Button>().onClick.Add(corner,
                                                          [&] { heard.emplace_back("tapped"); });
        root.AddComponent<Witness>(
            std::deque{Finger(SDL_FINGERDOWN), Finger(SDL_FINGERUP),
                       WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                       WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                       WindowEvent(SDL_WINDOWEVENT_RESTORED), SDL_Event{.type = SDL_QUIT}},
            heard);
    });
    runtime.LoadScene("scene");
    host.Run(runtime);
    EXPECT_THAT(heard, testing::ElementsAre("tapped", "unfocused", "paused", "resumed", "quit"));
}

}  // namespace
}  // namespace platform
