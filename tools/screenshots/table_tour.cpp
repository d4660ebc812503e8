/*
 * Drives one game at its table with a scripted user and photographs chosen moments. The
 * constructor starts the app through the studio and opens the table; a second StartApp on the same
 * studio would leave this tour's `app` dangling. Predicates from Shown and In say when a moment
 * has come, and ShootEach plays on until one of them holds.
 */
#include "screenshots/table_tour.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace screenshots {
namespace {

using driver::GameState;
using Input = engine::InputEvent::Type;

constexpr int kMostGames = 40;
constexpr float kLongestGame = 10 * 3600;

}  // namespace

TableTour::TableTour(Studio& tourStudio, driver::Game tourGame, std::string_view config)
    : studio(tourStudio), game(tourGame), app(tourStudio.StartApp(1, config)) {
    app.OpenTable(game);
}

void TableTour::ShootEach(std::vector<Moment> moments) {
    for (int games = 0; !moments.empty();) {
        auto moment = moments.end();
        // Leaves in `moment` the first listed moment that has come, so list order decides between
        // two that come together. A finished game also ends the wait, with `moment` still at the
        // end unless a listed one fits.
        const auto hasOneCome = [&] {
            moment = std::find_if(moments.begin(), moments.end(),
                                  [](const Moment& each) { return each.hasCome(); });
            return moment != moments.end() || table.State() == GameState::GS_GAME_OVER;
        };
        user.PlayUntil(hasOneCome, kLongestGame);
        // The game ended with nothing left to shoot in it. The 40th such ending gives up, after 39
        // replays.
        if (moment == moments.end()) {
            if (++games == kMostGames) throw std::runtime_error("never saw " + moments[0].name);
            app.TapWhenReady("Play Again");
            continue;
        }
        if (moment->pose) moment->pose();
        app.Send(Input::PointerGone);
        studio.Shoot(moment->name, moment->seconds);
        moments.erase(moment);
    }
}

void TableTour::ShootLiftedCard() {
    user.PlayUntil([&] { return table.IsUserToPlay() && table.Trick().size() == 3; });
    app.Wait(1);
    app.Send(Input::PointerDown, table.CardPoint(table.PlayableCards().back()));
    studio.Shoot("your-turn", 3.5F);
    app.Send(Input::PointerGone);
}

void TableTour::ShootMenuAndResume() {
    app.Tap("Menu");
    studio.Shoot("menu");
    app.Tap("Settings");
    studio.Shoot("settings");
    app.PressBack();

    app.LeaveTable();
    app.OpenTable(game);
    studio.Shoot("resume");
    app.Tap("Resume");
    studio.Shoot("resumed", 1.5F);
}

std::function<bool()> TableTour::Shown(std::string_view name) const {
    // The object is looked up once, here, and its address kept, so the predicate is good only
    // while that object lives.
    return [object = &app.Object(name)] { return object->IsActiveInHierarchy(); };
}

std::function<bool()> TableTour::In(GameState state) const {
    // Holds `this`, so the predicate must not outlive the tour.
    return [this, state] { return table.State() == state; };
}

}  // namespace screenshots
