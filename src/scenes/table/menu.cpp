/*
 * Builds a table's corner buttons, menu, settings and how-to-play panels, and connects them to the
 * screen. Clicks go to the screen's handlers. In the other direction, the screen's animator plays
 * nothing set up here: its triggers are caught by FollowTrigger, which calls the screen's show and
 * hide methods directly.
 */
#include <string>

#include "app/load_scene_on_click.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/popups.h"
#include "scenes/kit/settings_panel.h"
#include "scenes/table/table.h"

namespace scenes {
namespace {

using art::Icon;
using engine::Button;

// The buttons are stored in the screen before their clicks are connected, because OnClick is given
// them through those very fields.
void AddCornerButtons(GameObject& canvas, TableScreen& screen) {
    screen.navigationButton =
        AddIconButton(canvas, "Menu", anchor::kTopLeft, {kCornerInset, -kCornerInset}, Icon::Menu);
    screen.settingsButton =
        AddIconButton(canvas, "Settings", anchor::kTopRight, Vec2{-kCornerInset}, Icon::Settings);
    OnClick(*screen.navigationButton, screen, &TableScreen::OnClickNavigationButton);
    OnClick(*screen.settingsButton, screen, &TableScreen::OnClickSettingsButton);
}

GameObject& AddMenuPanel(GameObject& canvas, TableScreen& screen) {
    GameObject& panel = AddTitledPanel(canvas, "Menu panel", {640, 604}, "Menu");
    const auto addRow = [&](float row, const char* name, Icon icon) -> Button& {
        // Rows are 140 apart and 124 high, which leaves gaps of 16: row 0 is at -222, row 1 at
        // -362 and row 2 at -502. A fourth row would need a taller panel.
        const Placement place = Placement::At(anchor::kTop, {0, -222 - 140 * row}, {560, 124});
        return AddMenuButton(panel, name, place, icon, name);
    };
    OnClick(addRow(0, "How to play", Icon::Help), screen, &TableScreen::ShowTutorialView);
    // It has the name of the corner button, which the dim layer covers meanwhile.
    Button& settings = addRow(1, "Settings", Icon::Settings);
    // Two handlers share this click: one puts the menu away and the other brings up the settings,
    // so that the panels do not lie over each other.
    OnClick(settings, screen, &TableScreen::HideMenuView);
    OnClick(settings, screen, &TableScreen::ShowSettingsView);
    OnClick(addRow(2, "Lobby", Icon::Home), panel.AddComponent<LoadSceneOnClick>(),
            &LoadSceneOnClick::LoadLobby);
    OnClick(AddCloseButton(panel, "Close menu"), screen, &TableScreen::OnClickDim);
    return panel;
}

// Turns the name of a trigger into calls on the screen. Closing hides all three panels, so the
// trigger need not say which one is open. A name that matches none of the three does nothing.
void FollowTrigger(TableScreen& screen, const std::string& trigger) {
    if (trigger == TableScreen::kOpenMenuTrigger) screen.ShowMenuView();
    if (trigger == TableScreen::kOpenSettingsTrigger) screen.ShowSettingsView();
    if (trigger == TableScreen::kCloseMenuTrigger) {
        screen.HideMenuView();
        screen.HideSettingsView();
        screen.HideTutorialView();
    }
}

}  // namespace

void AddTableMenu(const Table& table, Game game) {
    TableScreen& screen = table.screen;
    AddCornerButtons(table.canvas, screen);

    // The dim layer is added after the corner buttons, which it covers, and before the panels,
    // which have to stay in front of it.
    engine::Image& dim = AddDimLayer(table.canvas, "Dim");
    screen.dimObject = dim.Object();
    screen.goMenuView = AddMenuPanel(table.canvas, screen);
    const SettingsPanel settings = AddSettingsPanel(table.canvas);
    screen.goSettingsView = settings.object;
    const HowToPlay howToPlay = AddHowToPlay(table.canvas, game);
    screen.goTutorialView = howToPlay.object;
    // A tap beside a panel and the close buttons of the settings and the rules all end in
    // OnClickDim, as does the menu's own close button, so there is a single way out to maintain.
    for (Button* close : {&MakeDimTappable(dim), &settings.close, &howToPlay.close}) {
        OnClick(*close, screen, &TableScreen::OnClickDim);
    }

    screen.animator = screen.Object().AddComponent<engine::Animator>();
    screen.animator->onTrigger.Add(
        screen, [&screen](const std::string& trigger) { FollowTrigger(screen, trigger); });
}

}  // namespace scenes
