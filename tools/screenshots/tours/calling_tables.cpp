/*
 * Photographs the Vornel and Ostrane tables from the deal to the end of a game. Walk first shoots
 * the opening, a lifted card and the menu in a fixed order, then gives ShootEach the moments that
 * depend on the play. WalkAboveBanner shoots fewer moments, with adverts enabled.
 */
#include "screenshots/table_tour.h"
#include "screenshots/tour.h"

namespace screenshots {
namespace {

using driver::Game;
using enum driver::GameState;

void Walk(Studio& studio, Game game) {
    TableTour tour{studio, game};
    driver::App& app = tour.app;
    studio.Shoot("start");
    app.Tap("New Game");
    studio.Shoot("deal", 1.2F);
    tour.ShootLiftedCard();
    tour.ShootMenuAndResume();

    // Asks the table at each use, so no reference to a record is kept from one frame to the next.
    const auto record = [&]() -> const auto& { return *tour.table.CallingRecord(); };
    const auto showsScores = [&] { return app.IsShown("Close score"); };
    // Only a Vornel game can outgrow the score table.
    const int manyRounds = game == Game::Vornel ? 7 : 4;
    // The order matters where conditions overlap: the first score table seen goes to "scores",
    // even if it also fits "many-scores" or "final-scores". The lambdas refer to locals of this
    // function, which is sound because ShootEach has finished with them when it returns.
    tour.ShootEach({
        {"call", tour.Shown("Call"), 0.5F, [&] { app.TapWhenReady("Hint"); }},
        {"calls", tour.Shown("Bubble"), 0.5F},
        {"trick",
         [&] { return record().GetTrickRoundCount() == 6 && tour.table.Trick().size() == 4; }},
        {"scores", showsScores},
        {"many-scores", [&] { return showsScores() && record().GetRoundCount() == manyRounds; }},
        {"dealer-moves", tour.In(GS_WAITING_FOR_NEW_ROUND), 0.7F},
        {"final-scores", [&] { return showsScores() && record().IsGameOver(); }},
        {"game-over", tour.In(GS_GAME_OVER)},
    });
}

void WalkAboveBanner(Studio& studio) {
    TableTour tour{studio, Game::Ostrane, R"({"adverts": {"enabled": true}})"};
    tour.app.TapWhenReady("New Game");
    tour.ShootEach({
        {"call", tour.Shown("Call")},
        {"trick", [&] { return tour.table.Trick().size() == 4; }},
        {"final-scores",
         [&] { return tour.table.IsRoundScored() && tour.table.Record().IsGameOver(); }},
        {"game-over", tour.In(GS_GAME_OVER)},
    });
}

// Tour takes a plain function pointer, so these lambdas capture nothing and each names its game
// itself.
const Tour kVornel{"vornel", [](Studio& studio) { Walk(studio, Game::Vornel); }};
const Tour kOstrane{"ostrane", [](Studio& studio) { Walk(studio, Game::Ostrane); }};
const Tour kBanner{"ostrane-banner", WalkAboveBanner};

}  // namespace
}  // namespace screenshots
