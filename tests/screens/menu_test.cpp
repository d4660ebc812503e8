/*
 * Opens and closes the menu, settings and tutorial panels by button, by back key and by a tap
 * beside them, and checks what is left open and whether the table below reacts. Panels condenses
 * the state of the screen into a short string that the tests compare step by step. The suite of
 * games for EveryTable is also set up here.
 */
#include <map>

#include "screens/at_table.h"

namespace screens_test {
namespace {

/// The panels that are open, with "+" for the dim layer.
std::string Panels(const AtTable& app) {
    const auto& screen = app.Find<TableScreen>();
    std::string open = screen.dimObject->IsActiveSelf() ? "+" : "";
    if (screen.goMenuView->IsActiveSelf()) open += "menu";
    if (screen.goSettingsView->IsActiveSelf()) open += "settings";
    if (screen.goTutorialView->IsActiveSelf()) open += "tutorial";
    return open;
}

}  // namespace

// Runs the EveryTable tests of the whole test program, not just those below, once for each game.
// GoogleTest needs the names to be unique and made of letters, digits and underscores, so a title
// has to keep to that.
INSTANTIATE_TEST_SUITE_P(Games, EveryTable, testing::ValuesIn(driver::kGames),
                         [](const auto& game) { return std::string{TitleOf(game.param)}; });

TEST_P(EveryTable, EveryWayOutOfAPanelLeavesTheCornerButtonsWorking) {
    // The steps form one chain, each starting from the panels the last one left. Back on a bare
    // table opens the menu, while back in the tutorial closes it without returning to the menu.
    const struct {
        const char* action;
        const char* panels;
    } kSteps[] = {
        {"back", "+menu"},
        {"back", ""},
        {"Menu", "+menu"},
        {"back", ""},
        {"Menu", "+menu"},
        {"Close menu", ""},
        {"Menu", "+menu"},
        {"outside", ""},
        {"Settings", "+settings"},
        {"back", ""},
        {"Settings", "+settings"},
        {"outside", ""},
        {"Menu", "+menu"},
        {"Settings", "+settings"},
        {"Close settings", ""},
        {"Menu", "+menu"},
        {"How to play", "+tutorial"},
        {"back", ""},
        {"back", "+menu"},
        {"Close menu", ""},
    };
    AtTable app{GetParam()};
    for (const auto& step : kSteps) {
        const std::string action = step.action;
        SCOPED_TRACE(testing::Message() << "step " << &step - kSteps << ": " << action);
        if (action == "back") {
            app.PressBack();
        } else if (action == "outside") {
            app.TapAt({10, 700});
        } else {
            app.TapWhenReady(action, 1);
        }
        app.Step();
        // Stops at the first mismatch, as the later steps would start from the wrong panels.
        ASSERT_EQ(Panels(app), step.panels);
        ASSERT_EQ(app.CanTap("Menu"), Panels(app).empty());
    }
}

TEST(Menu, TheBackKeyClosesOnePanelAtATime) {
    AtTable app{Game::Sendavo};
    app.Tap("Menu");
    // Opened directly, the settings do not replace the menu, so two panels are open. The first
    // back closes the menu and its dim layer, which leaves "settings" without the "+".
    app.Find<TableScreen>().ShowSettingsView();
    app.PressBack();
    app.Step();
    EXPECT_EQ(Panels(app), "settings");
    app.PressBack();
    app.Step();
    EXPECT_EQ(Panels(app), "");

    app.Find<TableScreen>().isCatchBackButton = false;
    app.PressBack();
    EXPECT_EQ(Panels(app), "");
}

TEST_P(EveryTable, OpeningAMenuByItsTriggerIsEachGamesOwn) {
    AtTable app{GetParam()};
    auto& screen = app.Find<TableScreen>();
    std::vector<std::string> triggers;
    screen.animator->onTrigger.Add(screen,
                                   [&](const std::string& name) { triggers.push_back(name); });
    screen.OnClickOpenMenu("first");
    screen.OnClickOpenSubMenu("second");
    screen.ShowExitDialog(true);
    app.Step();

    // Vornel ignores both calls that open a menu, Ostrane fires nothing for the exit dialog, and
    // Sendavo answers all three. A submenu fires "secondaryOpen" before its own trigger.
    const std::map<Game, std::vector<std::string>> kTriggers = {
        {Game::Vornel, {"backKey"}},
        {Game::Ostrane, {"first", "secondaryOpen", "second"}},
        {Game::Sendavo, {"first", "secondaryOpen", "second", "backKey"}},
    };
    EXPECT_EQ(triggers, kTriggers.at(GetParam()));
    EXPECT_EQ(screen.animator->GetBool("isMenuOpen"), GetParam() != Game::Vornel);
}

TEST_P(EveryTable, AnOpenMenuShieldsTheHand) {
    AtTable app{GetParam()};
    app.Tap("New Game");
    app.user.PlayUntil([&] { return app.table.IsUserToPlay(); });
    app.Wait(1);
    app.PressBack();
    app.table.TapCard(app.table.PlayableCards().front());
    EXPECT_TRUE(app.table.IsUserToPlay());
}

TEST_P(EveryTable, NothingEverCoversTheMenuButton) {
    AtTable app{GetParam()};
    app.Tap("New Game");
    int frame = 0;
    app.afterFrame = [&] {
        if (++frame % 10 == 0 && !app.CanTap("Menu")) FAIL() << "in frame " << frame;
    };
    app.user.PlayToGameOver();
    // Must be cleared before leaving, since the check expects the table's menu button in every
    // tenth frame.
    app.afterFrame = nullptr;
    app.LeaveTable();
}

}  // namespace screens_test

namespace screens_test {

TEST(Menu, TheTipToSeeHowToPlayGoesOnceItHasBeenReadToTheEnd) {
    AtTable app{Game::Ostrane};
    EXPECT_TRUE(app.IsShown("Menu tip"));
    app.Tap("Menu");
    app.TapWhenReady("How to play", 1);
    app.TapWhenReady("Next page", 1);
    app.PressBack();
    app.Wait(1);
    EXPECT_TRUE(app.IsShown("Menu tip")) << "only a page was read";

    app.Tap("Menu");
    app.TapWhenReady("How to play", 1);
    while (app.CanTap("Next page")) app.TapWhenReady("Next page", 1);
    // Reaching the last page is enough: the tip has to be gone before "Done reading" is tapped.
    app.Step();
    EXPECT_FALSE(app.IsShown("Menu tip"));
    app.TapWhenReady("Done reading", 1);
    app.LeaveTable();
    app.Restart();
    for (const Game game : {Game::Sendavo, Game::Vornel}) {
        app.OpenTable(game);
        app.Step(2);
        // Shows that the table is really open, so a missing tip is not just a missing table.
        EXPECT_TRUE(app.IsShown("New Game"));
        EXPECT_FALSE(app.IsShown("Menu tip")) << TitleOf(game);
        app.LeaveTable();
    }
}

}  // namespace screens_test
