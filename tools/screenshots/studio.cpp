#include "screenshots/studio.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

namespace screenshots {

driver::App& Studio::StartApp(std::uint64_t seed, std::string_view config) {
    AppConfig appConfig;
    appConfig.Override(screen_.resources.LoadText("config").value());
    appConfig.Override(config);
    return app_.emplace(driver::App::Options{.seed = seed,
                                             .screenSize = screen_.window.PixelSize(),
                                             .fonts = &screen_.fonts,
                                             .resources = &screen_.resources},
                        appConfig);
}

void Studio::Shoot(const std::string& name, float afterSeconds) {
    app_.value().Wait(afterSeconds);
    Write(name);
    if (!app_->log.errors.empty()) throw std::runtime_error(app_->log.errors.front());
}

void Studio::ShootFailure() {
    if (app_) Write("failure");
}

void Studio::Write(const std::string& name) {
    engine::DrawList list;
    app_->GetRuntime().Draw(list);
    const std::string path = fmt::format("{}-{}.png", pathPrefix_, name);
    std::ofstream file{path, std::ios::binary};
    if (!(file << screen_.Capture(list).ToPng() << std::flush)) {
        throw std::runtime_error("cannot write " + path);
    }
    fmt::print("{}\n", path);
}

}  // namespace screenshots
