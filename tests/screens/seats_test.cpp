/*
 * Checks what belongs to the four seats: badges, pictures, marks, chips and confetti. The tests
 * call the screens' event methods directly, often with the controller halted, and then look at the
 * badges or at the names of the objects shown. The confetti is judged by the picture itself:
 * Flakes draws the scene with and without it, and the middles of the extra quads are measured
 * against the badges.
 */
#include <gmock/gmock.h>
#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/draw/draw_list.h"

#include "screens/at_table.h"
#include "screens/ostrane_screen.h"
#include "screens/vornel_screen.h"

namespace screens_test {
namespace {

using testing::Each;
using testing::ElementsAre;
using OstraneScreen = cardgames::ostrane::controller::GameViewController;
using VornelScreen = cardgames::vornel::views::GameViewController;

// Seats are numbered from the user, who has seat 0.
constexpr int kRight = 1;
constexpr int kTop = 2;
constexpr int kLeft = 3;

ParticipantInfoView& Badge(const AtTable& app, int seat) {
    return app.Find<TableScreen>().BadgeOf(app.table.Record(), seat);
}

std::vector<bool> ShownBadges(const AtTable& app) {
    std::vector<bool> shown(4);
    for (int seat = 0; seat < 4; ++seat) shown[seat] = Badge(app, seat).IsActive();
    return shown;
}

TEST(Seats, TheSendavoResultShowsEachSideTogether) {
    AtTable app{Game::Sendavo};
    std::vector<engine::Sprite> pictures;
    for (const auto& image : app.Find<SendavoScreen>().gameCompleteViewUserImages) {
        pictures.push_back(image->sprite);
    }
    const auto of = [&](int seat) { return Badge(app, seat).GetProfilePicture(); };
    // If these two had the same picture, the order checked next could not tell left from right. In
    // that order partners stand together: the user with the top seat, then left with right.
    ASSERT_NE(of(kLeft), of(kRight));
    EXPECT_THAT(pictures, ElementsAre(of(0), of(kTop), of(kLeft), of(kRight)));
}

TEST(Seats, AnOstraneSeatCanBeLeftAndTakenAgain) {
    AtTable app{Game::Ostrane};
    app.Tap("New Game");
    auto& screen = app.Find<OstraneScreen>();
    const auto& game = app.table.Record();
    const engine::Sprite picture = Badge(app, kTop).GetProfilePicture();

    screen.OnParticipantLeftTable(game, kTop);
    EXPECT_THAT(ShownBadges(app), ElementsAre(false, true, false, true));
    EXPECT_FALSE(Badge(app, kTop).GetProfilePicture());

    // Joining brings the picture back but leaves the badges hidden, so both are checked apart.
    screen.OnUserJoinRunningTable(game);
    EXPECT_THAT(ShownBadges(app), Each(false));
    EXPECT_EQ(Badge(app, kTop).GetProfilePicture(), picture);
}

TEST(Seats, ANewSendavoGameClearsWhatARoundLeftOnTheTable) {
    AtTable app{Game::Sendavo};
    app.HaltController();
    auto& screen = app.Find<SendavoScreen>();
    const auto& game = app.table.Record();
    screen.OnBiddingCompleted(game);
    screen.OnParticipantBidDouble(game, kLeft);
    screen.OnParticipantTookBid(game, kTop, 17);
    Badge(app, 0).imgMarriage->Object().SetActive(true);
    screen.ShowSkipButton(true);
    screen.ShowGlassPane();
    screen.roundOverAlert->Open();
    screen.doubleView->Open();
    screen.trumpSelectView->Open();
    screen.bidView->Open();
    const auto kLeftOver = {"Points board", "Trump",          "Double label", "Bubble",
                            "Pair mark",    "Skip",           "Glass",        "Round notice",
                            "Double offer", "Trump selector", "Bid pop-up"};
    // Each thing must be on the table first, or its absence after the new game would prove
    // nothing.
    for (const char* name : kLeftOver) EXPECT_TRUE(app.IsShown(name)) << name;

    screen.OnStartNewGame(game);
    for (const char* name : kLeftOver) EXPECT_FALSE(app.IsShown(name)) << name;
}

TEST(Chips, OnlyOstraneReportsChipsThatHadNoWayToGo) {
    const auto reportsAfterMoving = [](const AtTable& app, auto& screen) {
        app.HaltController();
        const Reports& reports = app.Listen();
        // No frame passes before the count is read, so only reports made within these two calls
        // are counted.
        screen.MoveChipsToWinner(app.table.Record(), kTop);
        screen.OnChipsMovedToRoundWinner(0);
        return reports.chips;
    };
    {
        const AtTable app{Game::Vornel};
        EXPECT_EQ(reportsAfterMoving(app, app.Find<VornelScreen>()), 0);
    }
    const AtTable app{Game::Ostrane};
    EXPECT_EQ(reportsAfterMoving(app, app.Find<OstraneScreen>()), 2);
}

/// The middles of the flakes in the air, in window pixels: what the confetti adds to the picture.
std::vector<engine::Vec2> Flakes(const AtTable& app, engine::GameObject& confetti) {
    engine::DrawList with;
    engine::DrawList without;
    app.GetRuntime().Draw(with);
    confetti.SetActive(false);
    app.GetRuntime().Draw(without);
    confetti.SetActive(true);
    // The two lists agree up to the first flake, and their difference in length is the number of
    // flakes. With 130 items against 100 and a first difference at 40, the flakes are items 40 to
    // 69. This needs the confetti to be drawn in one run and no frame to pass between the two
    // drawings. Without flakes the count is 0 and the loop does not run.
    const auto first = std::ranges::mismatch(with.items, without.items).in1 - with.items.begin();
    const std::size_t count = with.items.size() - without.items.size();
    std::vector<engine::Vec2> flakes;
    for (std::size_t i = first; i < first + count; ++i) {
        const auto& corners = std::get<engine::DrawQuad>(with.items.at(i)).corners;
        flakes.push_back((corners[0] + corners[1] + corners[2] + corners[3]) / 4.0F);
    }
    return flakes;
}

}  // namespace

TEST_P(EveryTable, EachSeatsConfettiStaysAboutItsOwnBadge) {
    for (const engine::Vec2 size : {engine::Vec2{1280, 720}, {1024, 768}, {1680, 720}}) {
        AtTable app{GetParam(), {.screenSize = size}};
        const auto& screen = app.Find<TableScreen>();
        const auto& game = app.table.Record();
        std::vector<engine::Vec2> badges(4);
        for (int seat = 0; seat < 4; ++seat) {
            badges[seat] = app.ScreenPoint(screen.BadgeOf(game, seat).Object());
        }
        for (int seat = 0; seat < 4; ++seat) {
            auto& confetti = *screen.SeatViewOf(game, seat).winEffectParticle;
            confetti.Play();
            int strays = 0;
            int outside = 0;
            int seen = 0;
            // Every frame of the burst is checked, not just its end, since flakes move as it
            // plays.
            while (confetti.IsPlaying()) {
                app.Step();
                for (const engine::Vec2 flake : Flakes(app, confetti.Object())) {
                    ++seen;
                    const float own = glm::distance(flake, badges[seat]);
                    for (int other = 0; other < 4; ++other) {
                        // A flake strays when another badge is nearer than its own or just as
                        // near; at 80 pixels from its own and 200 from the others it is fine.
                        strays += other != seat && glm::distance(flake, badges[other]) <= own;
                    }
                    outside += !engine::Rect{engine::Vec2{0}, size}.Contains(flake);
                }
            }
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", seat " << seat);
            // With no flakes seen, the two zeros below would hold for an empty picture.
            EXPECT_GT(seen, 0);
            EXPECT_EQ(strays, 0);
            EXPECT_EQ(outside, 0);
        }
    }
}

TEST_P(EveryTable, AMissingSeatViewIsSkippedWhenBidsAndRoundsEnd) {
    AtTable app{GetParam()};
    auto& screen = app.Find<TableScreen>();
    const auto& game = app.table.Record();
    screen.OnParticipantTookBid(game, kLeft, 3);
    // The gap is at seat 1 and the marks are at seat 3, so a walk through the seats that gave up
    // at the gap would leave those marks standing.
    screen.tableView->seatViews.at(kRight) = nullptr;

    screen.OnBiddingCompleted(game);
    EXPECT_FALSE(Badge(app, kLeft).tlCircle->IsVisible());
    // The end of the bidding clears the circle in every game but the rounded box only in Sendavo;
    // elsewhere the box stays until the round is complete.
    EXPECT_EQ(Badge(app, kLeft).tlRoundRect->IsVisible(), GetParam() != Game::Sendavo);
    screen.OnRoundComplete(game);
    EXPECT_FALSE(Badge(app, kLeft).tlRoundRect->IsVisible());
}

}  // namespace screens_test
