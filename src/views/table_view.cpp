/*
 * Turns the pointer into lifted and played cards. In the user's turn, Update passes the touch to
 * Follow, which hit-tests it and goes on to Press or Release. `selectedCardView` is the state they
 * share: the card now lifted, or null. Press moves the lift from card to card, Release ends it and
 * reports the card under the finger through Tell. GetMouseEvent is a second entry to the same
 * steps, and also moves a waiting trick on.
 */
#include "views/table_view.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/runtime.h"

namespace com::ravik::cardgames::views {
namespace {

using core::GameState;
using core::ITableViewListener;
using engine::TouchPhase;

/// A held pointer that is this many world units from its press has moved.
constexpr float kLeastMove = 0.01F;

// Reads x and z afresh at each step and replaces y alone, so another movement of the object
// sideways can run at the same time.
void TweenHeight(engine::GameObject& object, float localY, float seconds) {
    const auto setHeight = [&object](float y) {
        const engine::Vec3 place = object.LocalPosition();
        object.SetLocalPosition({place.x, y, place.z});
    };
    engine::tween::To(
        object, [&object] { return object.LocalPosition().y; }, setHeight, localY, seconds);
}

}  // namespace

void TableView::Update() {
    if (!IsUserToPlay()) {
        // A card that was left lifted is the hand's to lay out again, and no longer ours to drop.
        selectedCardView = nullptr;
    } else if (const engine::Touch* touch = TouchOnTable()) {
        Follow(*touch);
    }
}

// Null when there is no touch, or when the pointer is over the UI, so that a press on a button
// does not reach the cards behind it.
const engine::Touch* TableView::TouchOnTable() const {
    const engine::Input& input = GetRuntime().input;
    return input.FirstTouch() && !input.IsPointerOverUI() ? &*input.FirstTouch() : nullptr;
}

// The order matters: the controller and its data are checked for null before the turn is read from
// them.
bool TableView::IsUserToPlay() const {
    return gameController && gameController->GetGameData() &&
           gameController->GetGameState() == GameState::GS_WAITING_USER_DECISION &&
           gameController->GetGameData()->IsUserTurn();
}

engine::Vec2 TableView::WorldPoint(const engine::Touch& touch) const {
    return GetRuntime().MainCamera().ScreenToWorld(touch.position);
}

// The result may be any object in the layer mask, so callers still look for a `CardView` on it.
engine::GameObject* TableView::HitTest(const engine::Touch& touch) const {
    const engine::Vec2 point = WorldPoint(touch);
    engine::GameObject* hit = engine::PointTest(GetRuntime(), point, layerMaskCardView);
    return WasUncoveredByLift(point, hit) ? &selectedCardView->Object() : hit;
}

// Tells whether the point would lie on the lifted card if that card were still down. Say it has
// risen by 0.3 and the finger is 0.1 above its old lower edge: the finger is now below the card,
// but the point moved up by 0.3 is again 0.1 above the edge, and hits it.
bool TableView::WasUncoveredByLift(engine::Vec2 point, const engine::GameObject* hit) const {
    if (!selectedCardView) return false;
    const CardView* card = hit ? hit->GetComponent<CardView>() : nullptr;
    // A card drawn above the lifted one keeps its hit.
    if (card && card->GetViewSortingOrder() > selectedCardView->GetViewSortingOrder()) return false;

    const engine::GameObject& lifted = selectedCardView->Object();
    // The resting place is the card's present x at local y 0, turned into world space. Measuring
    // from there keeps the rise right while the lift is still under way.
    const engine::Vec2 rest = lifted.Parent()->LocalToWorld()({lifted.LocalPosition().x, 0});
    const engine::Vec2 rise = engine::Vec2{lifted.WorldPosition()} - rest;
    return engine::PointTest(GetRuntime(), point + rise, layerMaskCardView) == &lifted;
}

void TableView::Follow(const engine::Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began: return Begin(touch);
        case TouchPhase::Moved: return Slide(touch);
        case TouchPhase::Ended: return Release(HitTest(touch));
        // A cancelled touch lowers the card and reports nothing.
        case TouchPhase::Canceled: return Release(nullptr);
        case TouchPhase::Stationary: return;
    }
}

void TableView::Begin(const engine::Touch& touch) {
    if (engine::GameObject* hit = HitTest(touch)) {
        // Kept in world units, for the distance that GetMouseEvent measures. A press that hits
        // nothing leaves the old point.
        lastMouseDownPosition = WorldPoint(touch);
        Press(*hit);
    }
}

// Sliding off everything lowers the lifted card without playing it. Sliding back on lifts a card
// again.
void TableView::Slide(const engine::Touch& touch) {
    engine::GameObject* hit = HitTest(touch);
    hit ? Press(*hit) : Release(nullptr);
}

void TableView::Press(engine::GameObject& object) {
    auto* card = object.GetComponent<CardView>();
    // Without this, each move of the finger over the lifted card would start its tween anew.
    if (card == selectedCardView.Get()) return;
    DropSelected();
    // Over an unplayable card nothing is lifted, though the previous card has already been
    // lowered.
    if (card && card->IsPlayable()) Lift(*card);
}

void TableView::Release(engine::GameObject* object) {
    const CardView* card = object ? object->GetComponent<CardView>() : nullptr;
    // A quick finger can reach another card and leave the glass within one frame.
    if (card != selectedCardView.Get()) DropSelected();
    // When the finger leaves the lifted card itself, the card is forgotten but not lowered, so it
    // stays up for the listeners to deal with.
    selectedCardView = nullptr;
    if (!card) return;

    // A card that will be refused must finish its way, or it may stop on top of the one to play.
    if (card->IsPlayable()) engine::tween::Kill(*object);
    // Read once, before the listeners run, so that they all get the same index even if one of them
    // changes the hand.
    const int index = card->GetIndex();
    Tell([&](ITableViewListener& listener) { listener.CardInHanDropped(*userHandView, index); });
}

void TableView::Lift(CardView& card) {
    selectedCardView = card;
    const engine::Vec3 place = card.Object().LocalPosition();
    // The y is 0 and not the present one, because the card may be caught while still sinking.
    // Caught at 0.1, it must later go down to 0, not back to 0.1.
    originPositionOnTouch = {place.x, 0, place.z};
    MoveSelected({place.x, onTouchPositionY, place.z});
}

void TableView::DropSelected() {
    if (selectedCardView) MoveSelected(originPositionOnTouch);
    selectedCardView = nullptr;
}

// Needs a selected card, so DropSelected checks for one first and clears it afterwards.
void TableView::MoveSelected(engine::Vec3 place) {
    onTouchPosition = place;
    // Only up or down: the hand may be sliding the card to another place meanwhile.
    TweenHeight(selectedCardView->Object(), onTouchPosition.y, onTouchMoveUpTime);
}

void TableView::Tell(const std::function<void(ITableViewListener&)>& report) const {
    // A copy, since a listener may add or remove listeners.
    for (const Listener& listener : std::vector{tableViewListeners}) {
        // Passes over a listener whose handle is null.
        if (listener) report(*listener);
    }
}

// Removes the first match, so a listener that was added twice needs two calls. An unknown one is
// ignored.
void TableView::RemoveTableViewListener(const Listener& listener) {
    const auto found = std::find(tableViewListeners.begin(), tableViewListeners.end(), listener);
    if (found != tableViewListeners.end()) tableViewListeners.erase(found);
}

void TableView::FireCardInHandMoved(const core::IHandView& view, int from, int to) {
    // The drag switch silences this report, but not the dragged and dropped ones.
    if (!isDragEnabled) return;
    Tell([&](ITableViewListener& listener) { listener.CardInHandMoved(view, from, to); });
}

void TableView::FireCardInHandDraged(const core::IHandView& view, int from, int to) {
    Tell([&](ITableViewListener& listener) { listener.CardInHandDragged(view, from, to); });
}

void TableView::FireCardInHandDropped(const core::IHandView& view, int /*index*/) {
    if (!selectedCardView) return;
    const int index = selectedCardView->GetIndex();
    Tell([&](ITableViewListener& listener) { listener.CardInHanDropped(view, index); });
}

void TableView::GetMouseEvent() {
    const engine::Touch* touch = TouchOnTable();
    if (!touch || !gameController || !gameController->GetGameData()) return;

    const bool isPress = touch->phase == TouchPhase::Began;
    const bool isHeld = touch->phase == TouchPhase::Moved || touch->phase == TouchPhase::Stationary;
    const GameState state = gameController->GetGameState();
    // In the two waiting states a press is used up here and never reaches the cards.
    if (isPress && state == GameState::GS_WAITING_TO_COMPARE) {
        return gameController->CollectTricks();
    }
    if (isPress && state == GameState::GS_WAITING_TO_PLAY_NEXT_TRICK) {
        return gameController->PlayNextTrickOnTouch();
    }
    if (!IsUserToPlay()) return;
    if (!isHeld) return Follow(*touch);
    if (glm::distance(WorldPoint(*touch), lastMouseDownPosition) >= kLeastMove) {
        return Slide(*touch);
    }
    if (selectedCardView) Release(&selectedCardView->Object());
}

}  // namespace com::ravik::cardgames::views
