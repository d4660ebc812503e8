/*
 * Photographs the Sendavo table. Walk shoots the opening in a fixed order, then calls ShootEach
 * twice: for the questions and notices of a game, and for moments of the card play, which carry on
 * from wherever the first list left the app. The conditions hold the tour by reference and read
 * its table afresh each time, so the tour must outlive both lists.
 */
#include "screenshots/table_tour.h"
#include "screenshots/tour.h"

namespace screenshots {
namespace {

using driver::Game;
using enum driver::GameState;

std::vector<Moment> Questions(const TableTour& tour) {
    return {
        {"bid", tour.Shown("Bid"), 0.5F, [&] { tour.app.TapWhenReady("Bid more"); }},
        {"choose-trump", tour.Shown("Trump 7th")},
        {"double", tour.Shown("Double yes")},
        {"redouble", tour.Shown("Redouble yes")},
        {"single-hand-offer", tour.Shown("Single hand yes")},
        {"redeal", tour.Shown("Redeal OK")},
        {"round-over", tour.Shown("Round OK")},
        {"game-result", tour.Shown("Game over notice")},
        {"game-over", tour.In(GS_GAME_OVER)},
    };
}

std::vector<Moment> Play(const TableTour& tour) {
    // Limits a test of the record to the user's turn in a round not yet scored. `condition` is
    // copied into the result, which is called long after this function has returned.
    const auto inTurn = [&](auto condition) {
        return [&tour, condition] {
            return tour.table.IsUserToPlay() && !tour.table.IsRoundScored() &&
                   condition(*tour.table.SendavoRecord());
        };
    };
    const auto shownInTurn = [&](std::string_view name) {
        return inTurn([isShown = tour.Shown(name)](const auto& /*game*/) { return isShown(); });
    };
    // Conditions may overlap. A factor of 4 with a nonzero bidExtraValue fits both "redoubled" and
    // "doubled-pair": the one listed first is shot first, and the other can follow on the next
    // pass.
    return {
        {"trick", [&] { return tour.table.Trick().size() == 4; }},
        {"peek", shownInTurn("Peek"), 0.6F, [&] { tour.app.Tap("Peek"); }},
        {"may-ask", tour.Shown("Trump halo")},
        {"skip", shownInTurn("Skip")},
        {"pair", tour.Shown("Pair OK")},
        {"seventh-card",
         inTurn([](const auto& game) { return game.card7thTrump && game.biddedPlayerNo == 0; })},
        {"redoubled", inTurn([](const auto& game) { return game.scoreFactor == 4; })},
        {"doubled-pair",
         inTurn([](const auto& game) { return game.scoreFactor > 1 && game.bidExtraValue != 0; })},
        {"single-hand", inTurn([](const auto& game) { return game.isSingleHandPlaying; })},
    };
}

void Walk(Studio& studio) {
    TableTour tour{studio, Game::Sendavo};
    studio.Shoot("start");
    tour.app.Tap("New Game");
    studio.Shoot("deal", 0.9F);
    tour.ShootLiftedCard();
    tour.ShootMenuAndResume();
    // The lists are built only after ShootMenuAndResume has left the table and opened it again,
    // because Shown looks its object up at once.
    tour.ShootEach(Questions(tour));
    tour.ShootEach(Play(tour));
}

void WalkAboveBanner(Studio& studio) {
    TableTour tour{studio, Game::Sendavo, R"({"adverts": {"enabled": true}})"};
    tour.app.TapWhenReady("New Game");
    tour.ShootEach({{"bid", tour.Shown("Bid")}, {"peek", tour.Shown("Peek"), 1}});
}

const Tour kTour{"sendavo", Walk};
const Tour kBanner{"sendavo-banner", WalkAboveBanner};

}  // namespace
}  // namespace screenshots
