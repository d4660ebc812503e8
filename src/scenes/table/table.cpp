/*
 * Builds what the tables have in common and returns references to its main parts. `AddTable` goes
 * from the stage to the user's seat, then the middle room that rests on it, and then the seats,
 * cards, notice and buttons. The steps pass their results on through the screen's fields, so a
 * step must come after those whose views it uses. The room above a seat works out its own height
 * again whenever the window is resized.
 */
#include "scenes/table/table.h"

#include <algorithm>
#include <utility>

#include "scenes/art.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/shapes.h"
#include "scenes/kit/shown_while.h"
#include "scenes/kit/stage.h"
#include "views/adjust_view_with_resolution.h"

namespace scenes {
namespace {

constexpr float kHandHeight = 145;
/// The top seat's badge takes this much of the window's height.
constexpr float kTopSeatRoom = 180;

/// Keeps the bottom edge of its object a fixed way above the user's seat.
class RestsOnSeat : public engine::Component {
public:
    RestsOnSeat(GameObject& seat, float gap, float leastHeight)
        : seat_(seat), gap_(gap), leastHeight_(leastHeight) {
        startOrder = 1;  // The seat is moved first.
    }

private:
    void Start() override { OnScreenResized(); }
    // With a window 1080 high, the seat at 145 and a gap of 152, the margins are 297 and 180, so
    // the room is 603 high and its centre is 58.5 above the window's. A `leastHeight` of 700 would
    // cut the top margin to 83. If even that is not enough the margin turns negative, and the room
    // reaches past the top.
    void OnScreenResized() override {
        // This takes the seat's position as its height above the parent's bottom edge, so the seat
        // must be anchored there.
        const float bottomMargin = seat_->anchoredPosition.y + gap_;
        const float topMargin =
            std::min(kTopSeatRoom, Object().Parent()->Size().y - bottomMargin - leastHeight_);
        // The size is relative to the parent's, because `AddRoomAbove` places the room with
        // `Fill`.
        Object().sizeDelta.y = -bottomMargin - topMargin;
        Object().anchoredPosition.y = (bottomMargin - topMargin) / 2;
    }

    engine::Handle<GameObject> seat_;
    float gap_;
    float leastHeight_;
};

void AddOutline(GameObject& backdrop) {
    AddTableOutline(backdrop, {.anchorMin = {0.2F, 0},
                               .anchorMax = {0.8F, 1},
                               .anchoredPosition = {0, 95},
                               .sizeDelta = {150, -430}});
}

/// The place for the user's card is marked at once; the words come only if the user dawdles.
void AddTurnNotice(const Table& table) {
    // The user's played set must exist by now, since its position decides where the notice goes.
    const GameObject& set = table.screen.playedSetViews.at(kUserSlot)->Object();
    const Placement place = Centered(set.anchoredPosition, theme::kCardSize * kPlayedCardScale);
    GameObject& notice = table.middle.AddChild("Your turn", place);
    notice.AddComponent<engine::CanvasGroup>();
    table.screen.userTurnNotifier = notice.AddComponent<com::ravik::ui::FadeInOut>();
    AddLabel(notice, "Words", Placement::Fill(), "Your\nturn", {.size = 46, .color = theme::kGold});
    notice.SetActive(false);

    GameObject& mark = AddShownWith(table.middle, "Turn mark", notice);
    AddPanel(mark, "Ground", place, theme::kDeepFelt.WithAlpha(0.35F), 18);
    AddImage(mark, "Edge", place, art::BoldRing(), theme::kGold).corner = 18;
    // The mark needs the notice to follow, so it is made later and would cover the words if the
    // notice were not moved to the front.
    notice.SetAsLastSibling();
}

}  // namespace

GameObject& AddRoomAbove(GameObject& userSeat, std::string name, float gap, float leastHeight) {
    GameObject& room = userSeat.Parent()->AddChild(std::move(name), Placement::Fill());
    room.AddComponent<RestsOnSeat>(userSeat, gap, leastHeight);
    return room;
}

Table AddTable(GameObject& root, TableScreen& screen, const TableLook& look) {
    const Stage stage = AddStage(root);
    AddOutline(stage.backdrop);
    screen.tableView =
        root.AddChild("Table view").AddComponent<com::ravik::cardgames::views::TableView>();

    GameObject& userSeat =
        stage.canvas.AddChild("Seat You", Placement::At(anchor::kBottom, {0, kHandHeight}));
    const Table table{.screen = screen,
                      .canvas = stage.canvas,
                      .middle = AddRoomAbove(userSeat, "Middle", theme::kCardSize.y / 2),
                      .userSeat = userSeat,
                      .bannerFit = stage.canvas.AddComponent<AdjustViewWithResolution>()};
    AddSeats(table);
    AddCards(table, look);
    AddTurnNotice(table);
    AddStartButtons(table, look);

    // Filled in last, since the seats and hands it refers to are made by the steps above.
    table.bannerFit.canvas = stage.canvas;
    table.bannerFit.bottomSeat = userSeat;
    table.bannerFit.bottomHand = screen.handViews.at(kUserSlot);
    table.bannerFit.topSeat = table.Seat(kTopSlot);
    table.bannerFit.topHand = screen.handViews.at(kTopSlot);
    return table;
}

}  // namespace scenes
