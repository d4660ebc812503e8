#pragma once

#include <functional>
#include <vector>

#include "core/game_controller.h"
#include "engine/input/input.h"
#include "views/hand_view.h"
#include "views/played_set_view.h"
#include "views/seat_view.h"

namespace com::ravik::cardgames::views {

/// The table's input surface. In the user's turn it lifts the card under the finger, and reports
/// the card over which the finger is lifted, playable or not.
class TableView : public engine::Component {
public:
    using Listener = engine::Handle<core::ITableViewListener>;

    void AddTableViewListener(const Listener& listener) { tableViewListeners.push_back(listener); }
    void SetDragEnabled(bool isEnabled) { isDragEnabled = isEnabled; }
    bool IsDragEnabled() const { return isDragEnabled; }

    void RemoveTableViewListener(const Listener& listener);
    void FireCardInHandMoved(const core::IHandView& view, int from, int to);
    void FireCardInHandDraged(const core::IHandView& view, int from, int to);
    /// Reports the lifted card, whatever the index.
    void FireCardInHandDropped(const core::IHandView& view, int index);
    /// A way to read the pointer under which a press also moves a waiting trick on.
    void GetMouseEvent();

    engine::Handle<core::IGameController> gameController;
    engine::Handle<HandView> userHandView;
    engine::Handle<SeatView> userSeatView;
    engine::Handle<PlayedSetView> userPlayedSetView;
    /// By view slot.
    std::vector<engine::Handle<SeatView>> seatViews;
    engine::LayerMask layerMaskCardView = engine::kAllLayers;
    engine::LayerMask cardViewClickEventLayerMask = 0;
    /// The local y of a lifted card.
    float onTouchPositionY = 0.3F;
    float onTouchMoveUpTime = 0.05F;
    float timeMoveDealerChips = 0.5F;

private:
    void Update() override;

    const engine::Touch* TouchOnTable() const;
    bool IsUserToPlay() const;
    engine::Vec2 WorldPoint(const engine::Touch& touch) const;
    /// A lifted card still counts as lying where it rose from, or a finger near its lower edge
    /// would be left on the card beneath it.
    engine::GameObject* HitTest(const engine::Touch& touch) const;
    bool WasUncoveredByLift(engine::Vec2 point, const engine::GameObject* hit) const;
    void Follow(const engine::Touch& touch);
    void Begin(const engine::Touch& touch);
    void Slide(const engine::Touch& touch);
    void Press(engine::GameObject& object);
    void Release(engine::GameObject* object);
    void Lift(CardView& card);
    void DropSelected();
    void MoveSelected(engine::Vec3 place);
    void Tell(const std::function<void(core::ITableViewListener&)>& report) const;

    std::vector<Listener> tableViewListeners;
    engine::Handle<CardView> selectedCardView;
    bool isDragEnabled = false;
    engine::Vec2 lastMouseDownPosition{0};
    engine::Vec3 onTouchPosition{0};
    engine::Vec3 originPositionOnTouch{0};
};

}  // namespace com::ravik::cardgames::views
