#include <cstdlib>

#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/shapes.h"
#include "scenes/kit/shown_while.h"
#include "scenes/table/table.h"

namespace scenes {
namespace {

using engine::Button;

constexpr Vec2 kStartButtonSize{360, 112};
constexpr float kButtonRow = -190;
constexpr float kSideBySide = 200;

/// Where there is a game to resume, New Game steps aside and leaves the gold to Resume.
class MakesRoomForResume : public engine::Component {
public:
    explicit MakesRoomForResume(TableScreen& screen) : screen_(screen) {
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
    for (const float side : {-1.0F, 0.0F, 1.0F}) {
        AddCardPicture(welcome, art::CardBack(), {side * 72, 232 - std::abs(side) * 12}, 0.6F,
                       side * -14);
    }
    AddLabel(welcome, "Game", Centered({0, 44}), look.title,
             {.size = 104, .weight = engine::FontWeight::Bold});
    AddLabel(welcome, "Tagline", Centered({0, -52}), look.tagline,
             {.color = theme::kQuiet, .weight = engine::FontWeight::Regular});
}

}  // namespace

void AddStartButtons(const Table& table, const TableLook& look) {
    const auto add = [&](const char* name, Vec2 offset) -> Button& {
        return AddTextButton(table.middle, name, Centered(offset, kStartButtonSize), name,
                             ButtonStyle::Primary);
    };
    TableScreen& screen = table.screen;
    screen.newGameButton = add("New Game", {0, kButtonRow});
    screen.resumeButton = add("Resume", {kSideBySide, kButtonRow});
    screen.playAgainButton = add("Play Again", {0, 0});
    table.middle.AddComponent<MakesRoomForResume>(screen);
    AddWelcome(AddShownWith(table.middle, "Welcome", screen.newGameButton->Object()), look);
}

}  // namespace scenes
