/*
 * Keeps at most one running app and writes PNG pictures of its screen. StartApp destroys the app
 * it held before, so references to that one end there. Shoot throws when no app has been started,
 * while ShootFailure then does nothing.
 */
#include "screenshots/studio.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

namespace screenshots {

driver::App& Studio::StartApp(std::uint64_t seed, std::string_view config) {
    return app_.emplace(screen_, seed, config);
}

void Studio::Shoot(const std::string& name, float afterSeconds) {
    app_.value().Wait(afterSeconds);
    Write(name);
    // Checked after Write, so the picture of the faulty screen is already on disk.
    if (!app_->log.errors.empty()) throw std::runtime_error(app_->log.errors.front());
}

void Studio::ShootFailure() {
    if (app_) Write("failure");
}

void Studio::Write(const std::string& name) {
    const std::string path = fmt::format("{}-{}.png", pathPrefix_, name);
    std::ofstream file{path, std::ios::binary};
    if (!(file << app_->Capture().ToPng() << std::flush)) {
        throw std::runtime_error("cannot write " + path);
    }
    fmt::print("{}\n", path);
}

}  // namespace screenshots
