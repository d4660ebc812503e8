/*
 * Adds the New Game, Resume and Play Again buttons, and the welcome and the tip that are tied to
 * New Game. Whether there is a game to resume is not known while the scene is being built, so New
 * Game is first placed in the middle, and `MakesRoomForResume` moves it at start if Resume is
 * showing.
 */
#include <cstdlib>

#include "engine/runtime.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/shapes.h"
#include "scenes/kit/shown_while.h"
#include "scenes/table/table.h"
#include "ui/info_view_controller.h"

namespace scenes {
namespace {

using engine::Button;

constexpr Vec2 kStartButtonSize{400, 120};
// Buttons 400 wide at 224 on either side of the centre leave 48 between them.
constexpr float kSideBySide = 224;

/// Where there is a game to resume, New Game steps aside and leaves the gold to Resume.
class MakesRoomForResume : public engine::Component {
public:
    explicit MakesRoomForResume(TableScreen& screen) : screen_(screen) {
        // It starts after the screen, so that it finds Resume as the screen's own start has left
        // it.
        startOrder = TableScreen::kStartOrder + 1;
    }

private:
    void Start() override {
        if (!screen_->resumeButton->Object().IsActiveSelf()) return;
        screen_->newGameButton->Object().anchoredPosition.x = -kSideBySide;
        Restyle(*screen_->newGameButton, ButtonStyle::OnFelt);
    }

    engine::Handle<TableScreen> screen_;
};

void AddWelcome(GameObject& welcome, const TableLook& look) {
    // A fan of three card backs: the outer two are 16 lower than the middle one and tilted by 14
    // in opposite directions, the left at (-104, 150) and the right at (104, 150).
    for (const float side : {-1.0F, 0.0F, 1.0F}) {
        AddCardPicture(welcome, art::CardBack(), {side * 104, 166 - std::abs(side) * 16}, 0.86F,
                       side * -14);
    }
    AddLabel(welcome, "Game", Centered({0, -72}), std::string{TitleOf(look.game)},
             {.size = 104, .weight = engine::FontWeight::Bold});
    AddLabel(welcome, "Tagline", Centered({0, -172}), look.tagline,
             {.size = theme::kButtonText, .weight = engine::FontWeight::Regular});
}

/// Until How to play has been read to its end, at this table or another.
bool IsNewHere(const engine::Runtime& runtime) {
    return runtime.preferences.GetInt(InfoViewController::kKeyIsOpened) != 1;
}

void AddMenuTip(GameObject& tip) {
    AddLabel(tip, "Words",
             Placement::At(anchor::kTopLeft, {kCornerInset + 370, -kCornerInset}, {600, 48}),
             "← New here? See How to play", {.size = 32, .align = engine::Text::Align::Left});
}

}  // namespace

void AddStartButtons(const Table& table, const TableLook& look) {
    // The name serves as the button's label too.
    const auto add = [](GameObject& parent, const char* name, float x) -> Button& {
        return AddTextButton(parent, name, Centered({x, 0}, kStartButtonSize), name,
                             ButtonStyle::Primary);
    };
    TableScreen& screen = table.screen;
    // Below where the lobby's tiles were, or a double click on one would discard a saved game.
    screen.newGameButton = add(table.userSeat, "New Game", 0);
    // Resume has its side place from the outset and would overlap New Game, which spans -200 to
    // 200, if that did not move.
    screen.resumeButton = add(table.userSeat, "Resume", kSideBySide);
    screen.playAgainButton = add(table.middle, "Play Again", 0);
    table.middle.AddComponent<MakesRoomForResume>(screen);

    GameObject& newGame = screen.newGameButton->Object();
    AddWelcome(AddShownWith(table.middle, "Welcome", newGame), look);
    // The condition keeps its own handle to New Game, as it is still asked after this function has
    // returned. The tip goes as soon as New Game is hidden or the guide has been read.
    AddMenuTip(
        AddShownWhile(table.canvas, "Menu tip", [newGame = engine::Handle<GameObject>{newGame}] {
            return newGame->IsActiveSelf() && IsNewHere(newGame->GetRuntime());
        }));
}

}  // namespace scenes
