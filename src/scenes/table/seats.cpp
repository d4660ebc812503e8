/*
 * Builds the four seats, each with a badge, a call bubble, a tricks label, a spot for the dealer
 * chip and confetti, and then the user's name plate and the chip itself. Positions come from one
 * layout table indexed by slot. The seat views are stored in the table view in slot order, and
 * later lookups rely on that. What is visible during play follows from conditions on live objects,
 * chiefly whether the user's badge is showing.
 */
#include <glm/geometric.hpp>

#include <string>

#include "scenes/art.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/shapes.h"
#include "scenes/kit/shown_while.h"
#include "scenes/table/table.h"

namespace scenes {
namespace {

using com::ravik::cardgames::views::SeatView;
using com::ravik::ui::TextLabelView;
using engine::FontWeight;

/// From the seat's centre, which is that of the avatar, or of the user's hand.
struct SeatLayout {
    Vec2 badge;
    Vec2 speech;
    Vec2 dealerChip;
    /// In degrees.
    float confettiDirection;
};

// Indexed by slot, so the order has to match Slot. The first entry is the user's: its seat is
// centred on the hand, so its labels and chip lie in a line at a height of 228, while the others
// stand beside their avatars.
constexpr SeatLayout kLayouts[] = {
    {{0, 116}, {-560, 228}, {-798, 228}, 90},
    {{0, 0}, {-154, 0}, {120, 0}, 135},
    {{0, 0}, {154, 0}, {-120, 0}, 270},
    {{0, 0}, {154, 0}, {-120, 0}, 45},
};

// Between the user's chip and labels. A plate 112 wide reaches from -748 to -636 here, clear of
// the chip's centre at -798 and of the tricks label, which begins at -560 - 64 = -624.
constexpr Vec2 kUserNameSpot{-692, 228};

engine::Text& AddNamePlate(GameObject& parent, Slot slot, const Placement& placement) {
    GameObject& plate = AddPanel(parent, "Name plate", placement, theme::kPanel, 23).Object();
    return AddLabel(plate, "Name", Placement::Fill(), kSeatNames[slot],
                    {.size = theme::kSmallText});
}

GameObject& AddSeatObject(const Table& table, Slot slot) {
    const std::string name = std::string{"Seat "} + kSeatNames[slot];
    // The user's seat already exists and is handed back as it is; the other three are created
    // here.
    if (slot == kUserSlot) return table.userSeat;
    if (slot == kTopSlot) return table.canvas.AddChild(name, Placement::At(anchor::kTop, {0, -92}));
    // In a wide window the side seats move out, but not all the way.
    const float side = slot == kLeftSlot ? -1 : 1;
    // The anchor gives a share of the width and the offset a fixed part, so a side seat is 0.3 *
    // width + 204 from the centre: 504 at a width of 1000, and 654 at 1500.
    return table.middle.AddChild(name, Placement::At({0.5F + side * 0.3F, 0.5F}, {side * 204, 24}));
}

ParticipantInfoView& AddBadge(GameObject& seat, Slot slot) {
    GameObject& object = seat.AddChild("Badge", Centered(kLayouts[slot].badge));
    // A table opens with its seats empty, and the first deal fills the computers'. The user's is
    // shown only when a game ends.
    object.readsAheadWhileHidden = slot != kUserSlot;
    auto& badge = object.AddComponent<ParticipantInfoView>();
    AddImage(object, "Shadow", Centered({0, -8}, theme::kAvatarSize * 1.4F), art::Glow(),
             theme::kShadow);
    badge.playerImage =
        AddImage(object, "Avatar", Centered({0, 0}, theme::kAvatarSize), art::Avatars().front());
    badge.playerName = AddNamePlate(object, slot, Centered({0, -76}, {136, 46}));
    badge.isTop = slot == kTopSlot;
    return badge;
}

// The bubble and the tricks label have the same centre, so they would cover each other if both
// were visible at once.
TextLabelView& AddCallBubble(GameObject& seat, Slot slot) {
    return AddTextPlate(seat, "Bubble", Centered(SpeechSpot(slot), {116, 116}), theme::kPaper, 58,
                        {.size = 64, .color = theme::kInk, .weight = FontWeight::Bold});
}

TextLabelView& AddTricksLabel(GameObject& seat, Slot slot) {
    return AddTextPlate(seat, "Tricks", Centered(SpeechSpot(slot), {128, 62}), theme::kPaper, 16,
                        {.size = 42,
                         .color = theme::kInk,
                         .weight = FontWeight::Bold,
                         .overflow = engine::Text::Overflow::Shrink});
}

// Bursts from the badge's place in the direction of the seat's layout. The top seat spreads wider,
// 200 instead of 110, and at half the speed, 280 instead of 560.
engine::ParticleEffect& AddConfetti(GameObject& seat, Slot slot) {
    auto& confetti = seat.AddChild("Confetti", Centered(kLayouts[slot].badge))
                         .AddComponent<engine::ParticleEffect>();
    confetti.direction = kLayouts[slot].confettiDirection;
    confetti.spread = 110;
    confetti.speed = 560;
    confetti.gravity = 260;
    confetti.lifetime = 1.6F;
    if (slot == kTopSlot) {
        confetti.spread = 200;
        confetti.speed *= 0.5F;
    }
    confetti.colors = {theme::kGold, theme::kPaper, theme::kLightRed, Color::FromHex(0x7fb5dc)};
    return confetti;
}

/// The labels are no children of the badge, since the user's badge is hidden in play.
SeatView& AddSeat(const Table& table, Slot slot) {
    GameObject& seat = AddSeatObject(table, slot);
    auto& view = seat.AddComponent<SeatView>();
    view.viewParticipantInfo = AddBadge(seat, slot);
    view.viewParticipantInfo->tlCircle = AddCallBubble(seat, slot);
    view.viewParticipantInfo->tlRoundRect = AddTricksLabel(seat, slot);
    // An empty object that only marks a position; the chip is compared with it in
    // ShowsAnythingAboveHand.
    view.rtDealerChip = seat.AddChild("Dealer's spot", Centered(kLayouts[slot].dealerChip));
    view.winEffectParticle = AddConfetti(seat, slot);
    return view;
}

// Tells whether a label, the marriage picture or the dealer chip is at the user's seat. The
// picture may be missing and is tested first; the two labels, the chip and the user's seat view
// have to exist by the time this runs.
bool ShowsAnythingAboveHand(const Table& table) {
    const ParticipantInfoView& badge = table.Badge(kUserSlot);
    const GameObject& chip = *table.screen.tDelaerChip;
    const GameObject& chipSpot = *table.screen.tableView->seatViews.at(kUserSlot)->rtDealerChip;
    return badge.tlCircle->IsVisible() || badge.tlRoundRect->IsVisible() ||
           (badge.imgMarriage && badge.imgMarriage->Object().IsActiveSelf()) ||
           (chip.IsActiveSelf() &&
            glm::distance(chip.WorldPosition(), chipSpot.WorldPosition()) < 1);
}

/// Says whose the labels and the chip above the hand are, since the user has no badge there.
void AddUserName(const Table& table) {
    // Two conditions are nested: the outer object shows in play, the inner one when there is
    // something to name. The table is captured by value, since the condition is used after this
    // function has returned.
    GameObject& name = AddShownWhile(AddShownInPlay(table, table.userSeat), "User's name",
                                     [table] { return ShowsAnythingAboveHand(table); });
    // As it is whenever the user deals.
    name.readsAheadWhileHidden = true;
    AddNamePlate(name, kUserSlot, Centered(kUserNameSpot, {112, 46}));
}

}  // namespace

Vec2 SpeechSpot(Slot slot) { return kLayouts[slot].speech; }

// Play is recognised by the user's badge being inactive, so anything that shows or hides that
// badge also switches whatever was added under this object.
GameObject& AddShownInPlay(const Table& table, GameObject& parent) {
    return AddShownWhile(parent, "In play",
                         [table] { return !table.Badge(kUserSlot).Object().IsActiveSelf(); });
}

// The seats come first, because the conditions made afterwards look up the user's badge and seat
// view.
void AddSeats(const Table& table) {
    for (const Slot slot : kSlots) {
        table.screen.tableView->seatViews.emplace_back(AddSeat(table, slot));
    }
    AddUserName(table);
    table.screen.tDelaerChip = AddImage(AddShownInPlay(table, table.canvas), "Dealer chip",
                                        Centered({0, 0}, theme::kDealerChipSize), art::DealerChip())
                                   .Object();
    table.screen.tDelaerChip->readsAheadWhileHidden = true;
    // The chip's own switch is off at the start, apart from its parent's condition, so it appears
    // only once it has been activated and the table is in play.
    table.screen.tDelaerChip->SetActive(false);
}

}  // namespace scenes
