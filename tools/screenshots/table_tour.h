#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver/user.h"
#include "screenshots/studio.h"

namespace screenshots {

/// Something worth a picture, which the luck of the deal brings sooner or later.
struct Moment {
    std::string name;
    std::function<bool()> hasCome;
    /// From its coming to the picture.
    float seconds = 0.5F;
    /// Optional: what the user does for the picture.
    std::function<void()> pose;
};

/// The app at one game's table, with a scripted user.
struct TableTour {
    TableTour(Studio& tourStudio, driver::Game tourGame, std::string_view config = "{}");

    /// Plays game after game, until each moment has been photographed at its first coming.
    void ShootEach(std::vector<Moment> moments);
    /// The menu and its panels, and then the table that is left and resumed.
    void ShootMenuAndResume();
    /// Holds a finger on one of the user's playable cards.
    void ShootLiftedCard();

    std::function<bool()> Shown(std::string_view name) const;
    std::function<bool()> In(driver::GameState state) const;

    Studio& studio;
    driver::Game game;
    driver::App& app;
    driver::Table table{app};
    driver::User user{app, 1};
};

}  // namespace screenshots
