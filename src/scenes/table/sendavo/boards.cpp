/*
 * Builds the score plates of both sides and the board with the contract and the points of the
 * round. The screen drives the plates through animators: it sets an integer and fires a trigger,
 * and a listener here draws the score from that integer. The points board has its labels written
 * by the screen and slides in from the left and out again through a UIAnimator.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/tween/fluent.h"
#include "scenes/art.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/shapes.h"
#include "scenes/table/sendavo/pieces.h"

namespace scenes {
namespace {

using com::ravik::ui::TextLabelView;
using com::ravik::ui::UIAnimator;
using engine::Ease;
using engine::FontWeight;
using engine::Text;

constexpr int kPointsToWin = 6;
constexpr Vec2 kScoreBoardSize{260, 96};
constexpr float kScoreBoardInset = 274;
constexpr float kBumpSeconds = 0.45F;
constexpr Vec2 kPointsBoardSize{456, 172};
constexpr Vec2 kPointsBoardSpot{256, -230};
constexpr float kSlideSeconds = 0.35F;

/// Draws a side's score as a number and as pips: gold ones towards a win, red towards a loss.
class ScoreBoard : public engine::Component {
public:
    // A score of -2 is written as "−2" and lights two pips red, leaving four in the edge colour.
    // Zero has no sign and no lit pip. A score beyond the number of pips lights them all, while
    // the number still tells the full value.
    void Show(int score) {
        number->text =
            score == 0 ? "0" : fmt::format("{}{}", score > 0 ? "+" : "−", std::abs(score));
        const Color lit = score > 0 ? theme::kGold : theme::kLightRed;
        for (int pip = 0; pip < std::ssize(pips); ++pip) {
            pips[pip]->color = pip < std::abs(score) ? lit : theme::kEdge;
        }
        // std::exchange stores the new score and returns the old one, so the plate bumps on a
        // change and stays still when the same score is drawn again. A first score of 0 does not
        // bump either, as score_ starts at 0.
        if (std::exchange(score_, score) != score) Bump();
    }

    engine::Handle<Text> number;
    std::vector<engine::Handle<engine::Image>> pips;

private:
    void Bump() {
        // A bump still under way is stopped first, or two tweens would pull at the same scale. The
        // new one starts again from 1.15 and settles at 1.
        engine::tween::Kill(Object());
        Object().localScale = {1.15F, 1.15F, 1};
        engine::tween::Scale(Object(), engine::Vec3{1}, kBumpSeconds).SetEase(Ease::OutBack);
    }

    int score_ = 0;
};

engine::Animator& AddScoreBoard(GameObject& canvas, const std::string& side, Vec2 corner, float x) {
    GameObject& plate = AddPanel(canvas, side + " score",
                                 Placement::At(corner, {x, -kCornerInset}, kScoreBoardSize),
                                 theme::kPlate, theme::kButtonRadius)
                            .Object();
    // Shown from the first deal on.
    plate.readsAheadWhileHidden = true;
    // The side's name and the number share this line, 260 - 44 = 216 wide: one is aligned to the
    // left and the other to the right.
    const Placement line = Centered({0, 17}, {kScoreBoardSize.x - 44, 44});
    AddLabel(plate, "Side", line, side,
             {.size = 32, .color = theme::kQuiet, .align = Text::Align::Left});
    auto& board = plate.AddComponent<ScoreBoard>();
    board.number = AddLabel(plate, "Number", line, {},
                            {.size = 42, .weight = FontWeight::Bold, .align = Text::Align::Right});
    for (int pip = 0; pip < kPointsToWin; ++pip) {
        // Six pips at steps of 38.4 run from -96 to -96 + 5 * 38.4 = 96, so they are centred on
        // the plate. Another number of points to win needs another start or step.
        const Vec2 offset{-96 + 38.4F * static_cast<float>(pip), -23};
        board.pips.emplace_back(AddImage(plate, "Pip", Centered(offset, {24, 24}), art::Disc(12)));
    }

    auto& animator = plate.AddComponent<engine::Animator>();
    // Whatever the trigger is called, the score is read anew, so the integer has to be set before
    // the trigger is fired. Board and animator are captured by reference and sit on the same
    // plate.
    animator.onTrigger.Add(board, [&board, &animator](const std::string& /*trigger*/) {
        board.Show(animator.GetInteger(SendavoScreen::ANIM_KEY_SCORE_VALUE));
    });
    return animator;
}

/// `row` runs from 1 at the top to -1.
TextLabelView& AddCell(GameObject& board, std::string name, float row, const TextStyle& style) {
    const Placement line = Centered({0, 50 * row}, {kPointsBoardSize.x - 44, 48});
    TextLabelView& cell = AddTextPlate(board, std::move(name), line, engine::kClear, 0, style);
    // The label has to fill the whole cell, because left and right alignment count from the
    // label's own edges.
    cell.txtLabel->Object().Place(Placement::Fill());
    cell.SetVisible(true);
    return cell;
}

void AddPointsBoard(GameObject& canvas, SendavoScreen& screen) {
    GameObject& board =
        AddPanel(canvas, "Points board",
                 Placement::At(anchor::kTopLeft, kPointsBoardSpot, kPointsBoardSize), theme::kPlate,
                 theme::kButtonRadius)
            .Object();
    constexpr TextStyle kName{.size = 32, .color = theme::kQuiet, .align = Text::Align::Left};
    constexpr TextStyle kValue{.weight = FontWeight::Bold, .align = Text::Align::Right};
    screen.tlBidderInfo = AddCell(board, "Bidder", 1, kName);
    screen.tlBidInfo = AddCell(board, "Contract", 1, kValue);
    screen.tlBidInfo->SetTextColor(theme::kGold);
    AddCell(board, "Name", 0, kName).SetLabelText("Our points");
    screen.tlOurPoints = AddCell(board, "Our points", 0, kValue);
    AddCell(board, "Name", -1, kName).SetLabelText("Their points");
    screen.tlTheirtPoints = AddCell(board, "Their points", -1, kValue);

    const engine::Vec3 shown{kPointsBoardSpot, 0};
    // The mirror image of the shown spot across the canvas's left edge. With its centre at -256
    // and half its width being 228, the board ends 28 units outside; shown, it begins 28 units
    // inside. The height is the same, so it moves straight sideways.
    const engine::Vec3 away{-kPointsBoardSpot.x, kPointsBoardSpot.y, 0};
    auto& animator = board.AddComponent<UIAnimator>();
    // Moving right brings the board in and moving left takes it out, so the two movements have to
    // keep their ends swapped.
    animator.animType = UIAnimator::AnimationType::MoveRight;
    animator.moveRightData = {.time = kSlideSeconds, .from = away, .to = shown};
    animator.moveLeftData = {
        .time = kSlideSeconds, .from = shown, .to = away, .ease = Ease::InQuad};
    screen.animPointsBoard = animator;
}

}  // namespace

void AddBoards(const Table& table, SendavoScreen& screen) {
    screen.animUserScore = AddScoreBoard(table.canvas, "Us", anchor::kTopLeft, kScoreBoardInset);
    // The inset is negated because it is measured from the right corner here, which makes the two
    // plates mirror each other.
    screen.animOponentScore =
        AddScoreBoard(table.canvas, "Them", anchor::kTopRight, -kScoreBoardInset);
    AddPointsBoard(table.canvas, screen);
}

}  // namespace scenes
