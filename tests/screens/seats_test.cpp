#include <gmock/gmock.h>

#include "screens/at_table.h"
#include "screens/ostrane_screen.h"
#include "screens/vornel_screen.h"

namespace screens_test {
namespace {

using testing::Each;
using testing::ElementsAre;
using OstraneScreen = cardgames::ostrane::controller::GameViewController;
using VornelScreen = cardgames::vornel::views::GameViewController;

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
    for (const char* name : kLeftOver) EXPECT_TRUE(app.IsShown(name)) << name;

    screen.OnStartNewGame(game);
    for (const char* name : kLeftOver) EXPECT_FALSE(app.IsShown(name)) << name;
}

TEST(Chips, OnlyOstraneReportsChipsThatHadNoWayToGo) {
    const auto reportsAfterMoving = [](const AtTable& app, auto& screen) {
        app.HaltController();
        const Reports& reports = app.Listen();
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

}  // namespace

TEST_P(EveryTable, AMissingSeatViewIsSkippedWhenBidsAndRoundsEnd) {
    AtTable app{GetParam()};
    auto& screen = app.Find<TableScreen>();
    const auto& game = app.table.Record();
    screen.OnParticipantTookBid(game, kLeft, 3);
    screen.tableView->seatViews.at(kRight) = nullptr;

    screen.OnBiddingCompleted(game);
    EXPECT_FALSE(Badge(app, kLeft).tlCircle->IsVisible());
    EXPECT_EQ(Badge(app, kLeft).tlRoundRect->IsVisible(), GetParam() != Game::Sendavo);
    screen.OnRoundComplete(game);
    EXPECT_FALSE(Badge(app, kLeft).tlRoundRect->IsVisible());
}

}  // namespace screens_test
