#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/shapes.h"
#include "scenes/table/sendavo/pieces.h"
#include "scenes/tables.h"
#include "sendavo/flow/game_controller.h"

namespace scenes {
namespace {

using com::ravik::ui::TextLabelView;
using com::ravik::ui::UIAnimator;

/// From the middle of the user's hand to the middle of a free corner beside it.
constexpr float kCornerOfHand = 818;

/// It pops up a little short of its place, and then slides there.
TextLabelView& AddDoubleLabel(GameObject& seat, Slot slot) {
    const bool isTop = slot == kTopSlot;
    const Vec2 slide = isTop ? Vec2{40, 0} : Vec2{0, 36};
    const Vec2 place = isTop ? Vec2{184, -88} : Vec2{0, -144};
    TextLabelView& label = AddTextPlate(seat.AddChild("Double's spot", Centered(place - slide)),
                                        "Double label", Centered({0, 0}, {196, 54}), theme::kRed,
                                        27, {.size = 34, .weight = engine::FontWeight::Bold});
    auto& animator = label.Object().AddComponent<UIAnimator>();
    animator.scaleUpData = {
        .time = 0.35F, .from = {0, 0, 1}, .to = {1, 1, 1}, .ease = engine::Ease::OutBack};
    animator.moveUpData = animator.moveRightData = {.time = 0.3F, .to = {slide, 0}};
    return label;
}

/// The bids' bubbles have gone before a pair can show, so its mark takes their place.
void AddSeatMarks(const Table& table, Slot slot) {
    ParticipantInfoView& badge = table.Badge(slot);
    badge.imgMarriage = AddImage(table.Seat(slot), "Pair mark",
                                 Centered(SpeechSpot(slot), theme::kPairMarkSize), art::PairMark());
    badge.imgMarriage->Object().SetActive(false);
    if (slot != kUserSlot) badge.tlDoubleRedouble = AddDoubleLabel(table.Seat(slot), slot);
}

engine::Button& AddSkipButton(GameObject& userSeat) {
    engine::Button& skip = AddTextButton(
        userSeat, "Skip", Centered({-kCornerOfHand, -20}, {220, 96}), "Skip", ButtonStyle::Primary);
    skip.Object().SetActive(false);
    return skip;
}

}  // namespace

void BuildSendavo(GameObject& root) {
    using com::ravik::cardgames::sendavo::controller::GameController;
    auto& controller = root.AddChild("Game controller").AddComponent<GameController>();
    auto& screen = root.AddChild("Screen").AddComponent<SendavoScreen>();
    controller.uiController = screen;
    controller.isSaveGame = true;

    const Table table = AddTable(root, screen,
                                 {.game = Game::Sendavo,
                                  .title = "Sendavo",
                                  .tagline = "You and Top against Left and Right. Six points win.",
                                  .cards = art::SendavoCards(),
                                  .maxSpread = 1.1F});
    for (const Slot slot : kSlots) AddSeatMarks(table, slot);
    screen.skipButton = AddSkipButton(table.userSeat);
    screen.trumpButton = AddTrumpButton(table.userSeat, {kCornerOfHand, 30});
    AddBidPopups(table, screen);
    AddDialogs(table, screen);
    // Above the glass pane: they explain a round's result.
    AddBoards(table, screen);
    AddTableMenu(table, Game::Sendavo);
}

}  // namespace scenes
