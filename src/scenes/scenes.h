#pragma once

struct AppConfig;

namespace engine {
class Runtime;
}

namespace scenes {

/// Registers the app's scenes, and asks for the lobby to be loaded.
void Install(engine::Runtime& runtime, const AppConfig& config);

}  // namespace scenes
