/*
 * Assembles the table scenes of Vornel and Ostrane from one shared template, which takes the
 * game's controller and screen types. The screen component is the meeting point: the helpers store
 * the widgets that they make in its fields, and the controller is given the screen. So the screen
 * has to exist before the table, and the table before the popup, the score widgets and the menu.
 * Ostrane adds one step afterwards, to tell its score view how many rounds there are.
 */
#include "ostrane/flow/game_controller.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/popups.h"
#include "scenes/kit/shapes.h"
#include "scenes/table/calling/pieces.h"
#include "scenes/tables.h"
#include "screens/ostrane_screen.h"
#include "screens/vornel_screen.h"
#include "views/adjust_view_with_resolution.h"
#include "vornel/flow/game_controller.h"

namespace scenes {
namespace {

namespace cardgames = com::ravik::cardgames;
using cardgames::calling::CallingController;
using cardgames::screens::CallingScreen;

/// How large a dealt card has become when it reaches a computer seat.
constexpr float kArrivalScale = 0.5F;
// Has to agree with the "five rounds" in this table's text and on the rules pages.
constexpr int kOstraneRounds = 5;

/// "Game Over", and under it who won, since the score table's title names only the user's place.
Toast& AddGameOverToast(GameObject& canvas, CallingScreen& screen) {
    GameObject& plate =
        AddPanel(canvas, "Game over", Placement::At(anchor::kBottom, {0, 0}, {720, 124}),
                 theme::kRed, 42)
            .Object();
    auto& toast = plate.AddComponent<Toast>();
    toast.message = AddLabel(plate, "Message", Placement::At(anchor::kTop, {0, -42}, {640, 60}), {},
                             {.size = 46, .weight = engine::FontWeight::Bold});
    // Wide enough for one winner; the names of a shared win are made to fit.
    screen.gameOverWinners =
        AddLabel(plate, "Winners", Placement::At(anchor::kBottom, {0, 34}, {640, 44}), {},
                 {.size = 32, .overflow = engine::Text::Overflow::Shrink});
    // These are offsets of the plate's centre from the bottom edge. The plate is 124 high, so at
    // -80 its top is 18 below the edge, out of sight, and at 80 its bottom is 18 above it.
    toast.from = toast.fromBottom = {0, -80};
    toast.to = toast.bottomPosition = {0, 80};
    return toast;
}

void AddScores(const Table& table, CallingScreen& screen, CallingController& controller) {
    screen.scoreButton = AddIconButton(table.canvas, "Score", anchor::kTopRight,
                                       {-kCornerInset - 116, -kCornerInset}, art::Icon::Score);
    screen.scoreButton->Object().SetActive(false);

    screen.glassPaneImage = AddDimLayer(table.canvas, "Glass");
    screen.glassPane = screen.glassPaneImage->Object();
    OnClick(MakeDimTappable(*screen.glassPaneImage), controller,
            &CallingController::OnClickGlassPane);

    screen.scoreView = AddScoreTable(table);
    screen.toastGameOver = AddGameOverToast(table.canvas, screen);
    // Has to follow the line above, which sets the field that is read here.
    table.bannerFit.gameOverToast = screen.toastGameOver;
}

// The controller must also be a CallingController and the screen a CallingScreen, because
// AddScores takes them as such.
template <class Controller, class Screen>
Screen& BuildCallingTable(GameObject& root, TableLook look) {
    auto& controller = root.AddChild("Game controller").AddComponent<Controller>();
    auto& screen = root.AddChild("Screen").AddComponent<Screen>();
    controller.uiController = screen;

    look.cards = art::FullPackCards();
    // The hand's scale times `distScaleFactor` gives the arrival scale. If the factor were 0.8,
    // the hand would get 0.625, and 0.625 × 0.8 = 0.5. The factor must not be zero.
    look.hiddenHandScale = kArrivalScale / screen.distScaleFactor;
    const Table table = AddTable(root, screen, look);
    screen.bidView = AddCallPopup(table);
    AddScores(table, screen, controller);
    AddTableMenu(table, look.game);
    return screen;
}

}  // namespace

void BuildVornel(GameObject& root) {
    namespace vornel = cardgames::vornel;
    BuildCallingTable<vornel::controller::GameController, vornel::views::GameViewController>(
        root, {Game::Vornel, "Spades are trumps. The first to 30 points wins."});
}

void BuildOstrane(GameObject& root) {
    namespace ostrane = cardgames::ostrane::controller;
    auto& screen = BuildCallingTable<ostrane::GameController, ostrane::GameViewController>(
        root, {Game::Ostrane, "Spades are trumps. The best total of five rounds wins."});
    screen.scoreView->SetGameLength(kOstraneRounds);
}

}  // namespace scenes
