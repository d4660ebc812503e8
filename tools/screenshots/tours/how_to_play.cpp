/*
 * Photographs the how-to-play pages of three games, each game's on a bare stage in a newly started
 * app.
 */
#include "scenes/how_to_play.h"

#include <fmt/core.h>

#include "scenes/kit/stage.h"
#include "screenshots/tour.h"

namespace screenshots {
namespace {

void ShootPages(Studio& studio, scenes::Game game, std::string_view name) {
    driver::App& app = studio.StartApp();
    app.Load([game](engine::GameObject& root) {
        scenes::AddHowToPlay(scenes::AddStage(root).canvas, game).object.SetActive(true);
    });
    // The pages are not counted beforehand. Each is shot before the test for a next one, so a game
    // with a single page still gives "<name>-1".
    for (int page = 1;; ++page) {
        studio.Shoot(fmt::format("{}-{}", name, page), 1);
        if (!app.CanTap("Next page")) return;
        app.Tap("Next page");
    }
}

void Walk(Studio& studio) {
    ShootPages(studio, scenes::Game::Sendavo, "sendavo");
    ShootPages(studio, scenes::Game::Vornel, "vornel");
    ShootPages(studio, scenes::Game::Ostrane, "ostrane");
}

const Tour kTour{"how-to-play", Walk};

}  // namespace
}  // namespace screenshots
