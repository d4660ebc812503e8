/*
 * Builds the lobby around one controller. The controller is created first, because each later step
 * either stores widgets in its fields or binds clicks to its methods. The widgets themselves hold
 * no logic: a tap goes straight to a controller method, which works on the panels and buttons it
 * was given here. Things added later to the canvas lie above earlier ones, so the masthead, games
 * and toolbar come before the pop-ups.
 */
#include "scenes/lobby.h"

#include <array>
#include <cstdlib>

#include "app/app_config.h"
#include "app/lobby_controller.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/popups.h"
#include "scenes/kit/settings_panel.h"
#include "scenes/kit/shapes.h"
#include "scenes/kit/stage.h"
#include "scenes/services.h"

namespace scenes {
namespace {

using art::CardFace;
using art::Icon;
using com::ravik::sendavo::LobbyController;
using engine::Button;
using engine::FontWeight;

void AddMasthead(GameObject& canvas) {
    AddLabel(canvas, "App name", Centered({0, 416}), "Card Table",
             {.size = 104, .weight = FontWeight::Bold});
    AddLabel(canvas, "Tagline", Centered({0, 328}),
             "Three trick-taking games. Pick one and sit down.",
             {.color = theme::kPaper.WithAlpha(0.85F), .weight = FontWeight::Regular});

    struct Ornament {
        art::Suit suit;
        float x;
    };
    // Naming the type in the first element is what lets the list's type be deduced; the others can
    // then be bare braces. The positions mirror each other, two at each side of the app's name.
    for (const auto [suit, x] : {Ornament{art::Suit::Clubs, -410},
                                 {art::Suit::Diamonds, -346},
                                 {art::Suit::Hearts, 346},
                                 {art::Suit::Spades, 410}}) {
        AddImage(canvas, "Ornament", Centered({x, 412}, {48, 48}), art::SuitIcon(suit),
                 theme::kGold);
    }
}

// The game's name serves as both the object's name, by which the tile is found, and the title on
// it. Tiles are 528 wide and stand 572 apart, which leaves 44 between them. They reach from 252
// down to -324, between the tagline at 328 and the toolbar at -424.
Button& AddGameTile(GameObject& canvas, float x, const std::string& game, const std::string& blurb,
                    const std::array<engine::Sprite, 3>& fan) {
    GameObject& tile = canvas.AddChild(game, Centered({x, -36}, {528, 576}));
    DressAsRaisedPanel(tile);
    AddImage(tile, "Light", Centered({0, 70}, {524, 432}), art::Glow(), theme::kFelt);
    // Runs through -1, 0 and 1 for the three cards. The first lies at x -106, y 72, turned 13
    // degrees anticlockwise; the middle one is upright at y 88; the last mirrors the first. A fan
    // of another length would not be centred.
    float side = -1;
    for (const engine::Sprite card : fan) {
        AddCardPicture(tile, card, {side * 106, 88 - std::abs(side) * 16}, 0.92F, side * -13);
        ++side;
    }
    AddLabel(tile, "Name", Centered({0, -152}), game,
             {.size = 64, .color = theme::kGold, .weight = FontWeight::Bold});
    AddLabel(tile, "Blurb", Centered({0, -222}), blurb,
             {.size = theme::kSmallText, .color = theme::kQuiet, .weight = FontWeight::Regular});
    return MakeButton(tile);
}

// Each button is stored before it is bound, because the binding reads it back from the
// controller's field.
void AddGames(GameObject& canvas, LobbyController& lobby) {
    lobby.btnSendavo = AddGameTile(canvas, -572, "Sendavo", "Partners, bids, a hidden trump",
                                   {CardFace("9D"), CardFace("JD"), art::CardBack()});
    lobby.btnVornel = AddGameTile(canvas, 0, "Vornel", "Call your tricks. First to 30",
                                  {CardFace("AC"), CardFace("KD"), CardFace("QH")});
    lobby.btnOstrane = AddGameTile(canvas, 572, "Ostrane", "Five rounds. Every trick counts",
                                   {CardFace("10S"), CardFace("QS"), CardFace("KS")});
    OnClick(*lobby.btnSendavo, lobby, &LobbyController::OnClickSendavo);
    OnClick(*lobby.btnVornel, lobby, &LobbyController::OnClickVornel);
    OnClick(*lobby.btnOstrane, lobby, &LobbyController::OnClickOstrane);
}

/// On a phone a banner covers all the room below the games, so the toolbar moves to a corner.
void AddToolbar(GameObject& canvas, LobbyController& lobby, bool hasBanner) {
    // The toolbar has no size of its own; its buttons are placed around its centre. In the corner
    // that centre is 220 from the right edge, so the last button, at 140, ends up 80 from it.
    GameObject& toolbar = canvas.AddChild(
        "Toolbar", hasBanner ? Placement::At(anchor::kTopRight, {-220, -80}) : Centered({0, -424}));
    const auto add = [&](const char* name, float x, Icon icon) -> Button& {
        return AddIconButton(toolbar, name, anchor::kCenter, {x, 0}, icon);
    };
    OnClick(add("Settings", -140, Icon::Settings), lobby, &LobbyController::ShowSettingsView);
    OnClick(add("Share", 0, Icon::Share), lobby, &LobbyController::OnClickShare);
    OnClick(add("Rate", 140, Icon::Star), lobby, &LobbyController::OnClickRateUs);
}

GameObject& AddRateUs(GameObject& canvas, LobbyController& lobby) {
    GameObject& panel = AddTitledPanel(canvas, "Rate us panel", {880, 540}, "Enjoying Card Table?");
    // Stars are 88 wide and 100 apart, which leaves gaps of 12. They are plain pictures: tapping
    // one rates nothing.
    for (const float x : {-200.0F, -100.0F, 0.0F, 100.0F, 200.0F}) {
        AddImage(panel, "Star", Centered({x, 76}, {88, 88}), art::IconSprite(Icon::Star),
                 theme::kGold);
    }
    AddLabel(panel, "Message", Centered({0, -40}, {680, 100}),
             "A rating takes a moment, and helps other players find the table.", kProseStyle);

    Button& later = AddTextButton(panel, "Not now", Centered({-170, -178}, {300, 96}), "Not now");
    Button& rate = AddTextButton(panel, "Rate now", Centered({170, -178}, {300, 96}), "Rate now",
                                 ButtonStyle::Primary);
    OnClick(later, lobby, &LobbyController::HideRateUsView);
    OnClick(rate, lobby, &LobbyController::OnClickRate);
    // A second handler on the same button, so one tap both rates and closes the panel. The other
    // button only closes it.
    OnClick(rate, lobby, &LobbyController::HideRateUsView);
    return panel;
}

// The glass comes first so that the panels added after it lie above it, while it covers the rest
// of the canvas. A tap beside an open panel lands on the glass and goes to HideUIView.
void AddPopups(GameObject& canvas, LobbyController& lobby) {
    lobby.glassPanel = AddDimLayer(canvas, "Glass");
    OnClick(MakeDimTappable(*lobby.glassPanel), lobby, &LobbyController::HideUIView);

    const SettingsPanel settings = AddSettingsPanel(canvas);
    // The controller is given the panel itself, and shows and hides it from then on. The close
    // button needs no field, as binding its click is enough.
    lobby.goSettings = settings.object;
    OnClick(settings.close, lobby, &LobbyController::HideSettingsView);

    lobby.goRateUs = AddRateUs(canvas, lobby);
}

}  // namespace

void BuildLobby(GameObject& root, const AppConfig& config) {
    AddServices(root, config);
    auto& lobby = root.AddChild("Lobby controller").AddComponent<LobbyController>();
    lobby.shareMessage = config.ShareMessage();
    lobby.storeUrl = config.storeUrl;

    // The Stage is a temporary, but its members are references to objects in the scene, so the
    // canvas remains valid after this line.
    GameObject& canvas = AddStage(root).canvas;
    AddMasthead(canvas);
    AddGames(canvas, lobby);
    // A banner counts only while adverts as a whole are enabled; otherwise the toolbar keeps its
    // place below the games.
    AddToolbar(canvas, lobby, config.adverts.enabled && config.adverts.banner);
    AddPopups(canvas, lobby);
}

}  // namespace scenes
