/*
 * Builds the table for Sendavo by taking the common table and adding what this game needs: marks
 * at the seats, a skip button, the trump's spot and the bidding. The game controller and the
 * screen are created first, since the later steps store widgets in the screen or ask the
 * controller. Visibility is mostly declared here and kept up by the kit's watchers, which look at
 * the controller or at another object as the game runs.
 */
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/shapes.h"
#include "scenes/kit/shown_while.h"
#include "scenes/table/sendavo/pieces.h"
#include "scenes/tables.h"

namespace scenes {
namespace {

using com::ravik::ui::TextLabelView;
using com::ravik::ui::UIAnimator;

/// From the middle of the user's hand to the middle of a free corner beside it.
constexpr float kCornerOfHand = 818;
// The free corner at the right of the hand. The halo and the trump button share this point and
// must stay together; the skip button takes the corner at the left.
constexpr Vec2 kTrumpSpot{kCornerOfHand, 30};

/// It pops up a little short of its place, and then slides there.
TextLabelView& AddDoubleLabel(GameObject& seat, Slot slot) {
    // The top seat's label slides 40 to the right, the others' 36 upwards. The right seat has its
    // place at (-184, -92), so its label starts at (-184, -128) and rises by 36.
    const Vec2 slide = slot == kTopSlot ? Vec2{40, 0} : Vec2{0, 36};
    const Vec2 place{slot == kRightSlot ? -184 : 184, -92};
    // The label hangs from a spot of its own at the starting point, so its position starts at zero
    // and the slide itself can serve as the animation's target. A radius of 27 is half the height
    // of 54, which makes the plate a pill.
    TextLabelView& label = AddTextPlate(seat.AddChild("Double's spot", Centered(place - slide)),
                                        "Double label", Centered({0, 0}, {196, 54}), theme::kRed,
                                        27, {.size = 34, .weight = engine::FontWeight::Bold});
    auto& animator = label.Object().AddComponent<UIAnimator>();
    animator.scaleUpData = {
        .time = 0.35F, .from = {0, 0, 1}, .to = {1, 1, 1}, .ease = engine::Ease::OutBack};
    // Both moves get the same data, so either of them brings the label to its place.
    animator.moveUpData = animator.moveRightData = {.time = 0.3F, .to = {slide, 0}};
    return label;
}

/// The bids' bubbles have gone before a pair can show, so its mark takes their place.
void AddSeatMarks(const Table& table, Slot slot) {
    ParticipantInfoView& badge = table.Badge(slot);
    // Two flags decide whether the mark is seen: its parent's, which follows the play, and its
    // own, which starts off below and is left to the holder of the badge.
    badge.imgMarriage = AddImage(AddShownInPlay(table, table.Seat(slot)), "Pair mark",
                                 Centered(SpeechSpot(slot), theme::kPairMarkSize), art::PairMark());
    badge.imgMarriage->Object().SetActive(false);
    // The user's own badge gets no such label, so its field is left as it was.
    if (slot != kUserSlot) badge.tlDoubleRedouble = AddDoubleLabel(table.Seat(slot), slot);
}

engine::Button& AddSkipButton(GameObject& userSeat) {
    engine::Button& skip = AddTextButton(
        userSeat, "Skip", Centered({-kCornerOfHand, -20}, {220, 96}), "Skip", ButtonStyle::Primary);
    // Hidden before the caption is tied to it, so the caption starts hidden too.
    skip.Object().SetActive(false);
    // The caption's holder fills the seat, so its coordinates are the same as the button's. The
    // words are centred 100 above the button's centre and come and go with it.
    AddLabel(AddShownWith(userSeat, "Skip caption", skip.Object()), "Words",
             Centered({-kCornerOfHand, 80}), "The round\nis decided", {.size = theme::kSmallText});
    return skip;
}

/// Lights the trump up whenever a tap would show it.
void AddTrumpHalo(GameObject& userSeat, const SendavoController& controller) {
    // The condition keeps a reference to the controller and is asked in each LateUpdate, so the
    // controller must live as long as the halo does, and the question should be cheap and change
    // nothing.
    GameObject& halo = AddShownWhile(userSeat, "Trump halo",
                                     [&controller] { return controller.MayUserAskForTrump(); });
    AddImage(halo, "Light", Centered(kTrumpSpot, {290, 350}), art::Glow(), theme::kGold).corner =
        130;
    AddPanel(halo, "Rim", Centered(kTrumpSpot, {157, 215}), theme::kGold, 18);
}

}  // namespace

void BuildSendavo(GameObject& root) {
    auto& controller = root.AddChild("Game controller").AddComponent<SendavoController>();
    auto& screen = root.AddChild("Screen").AddComponent<SendavoScreen>();
    // Linked before the table is built, as the steps below receive one or both of them.
    controller.uiController = screen;
    controller.isSaveGame = true;

    const Table table = AddTable(root, screen,
                                 {.game = Game::Sendavo,
                                  .tagline = "You and Top against Left and Right. Six points win.",
                                  .cards = art::SendavoCards(),
                                  .maxSpread = 1.1F});
    for (const Slot slot : kSlots) AddSeatMarks(table, slot);
    screen.skipButton = AddSkipButton(table.userSeat);
    // Added before the trump button, so that the light and the rim lie beneath it and show only
    // around its edge.
    AddTrumpHalo(table.userSeat, controller);
    screen.trumpButton = AddTrumpButton(table.userSeat, kTrumpSpot);
    AddBidPopups(table, screen, controller);
    AddDialogs(table, screen);
    // Above the glass pane: they explain a round's result.
    AddBoards(table, screen);
    AddTableMenu(table, Game::Sendavo);
}

}  // namespace scenes
