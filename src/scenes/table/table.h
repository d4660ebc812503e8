#pragma once

#include <string>
#include <vector>

#include "core/seat_names.h"
#include "engine/draw/sprite.h"
#include "scenes/how_to_play.h"
#include "scenes/kit/layout.h"
#include "screens/table_screen.h"

class AdjustViewWithResolution;

// The pieces that all three tables are made of. Each joins what it adds to the table's screen.
namespace scenes {

using com::ravik::cardgames::screens::TableScreen;

/// The seats in the order of their slots.
enum Slot { kUserSlot, kRightSlot, kTopSlot, kLeftSlot };
inline constexpr Slot kSlots[] = {kUserSlot, kRightSlot, kTopSlot, kLeftSlot};
using com::ravik::cardgames::core::kSeatNames;

/// From a corner of the window to the centre of the button in it.
inline constexpr float kCornerInset = 76;
inline constexpr float kPlayedCardScale = 0.8F;

struct TableLook {
    Game game;
    std::string tagline;
    /// The faces by raw value, and then the back.
    std::vector<engine::Sprite> cards;
    /// The widest step between two of the user's cards, in world units.
    float maxSpread = 1.4F;
    /// The scale of the cards at a computer seat.
    float hiddenHandScale = 0.4F;
};

struct Table {
    TableScreen& screen;
    GameObject& canvas;
    /// Between the user's hand and the top seat. What is centred in it covers neither.
    GameObject& middle;
    /// At the centre of the user's hand, which a banner advert lifts.
    GameObject& userSeat;
    AdjustViewWithResolution& bannerFit;

    GameObject& Seat(Slot slot) const { return screen.tableView->seatViews.at(slot)->Object(); }
    ParticipantInfoView& Badge(Slot slot) const {
        return *screen.tableView->seatViews.at(slot)->viewParticipantInfo;
    }
};

/// The felt, the seats, the cards and the buttons that start a game.
Table AddTable(GameObject& root, TableScreen& screen, const TableLook& look);

/// The corner buttons and their panels. They come last, so that nothing ever covers them.
void AddTableMenu(const Table& table, Game game);

/// A room as wide as the window, from `gap` above the user's seat up to the top seat. It takes the
/// top seat's place too rather than be less than `leastHeight` high.
GameObject& AddRoomAbove(GameObject& userSeat, std::string name, float gap, float leastHeight = 0);

/// For the marks of a round, which go when the game is over and the user's badge comes back.
GameObject& AddShownInPlay(const Table& table, GameObject& parent);

/// Where a seat shows what it has to say, from the seat's centre.
Vec2 SpeechSpot(Slot slot);

// The steps of `AddTable`.
void AddSeats(const Table& table);
void AddCards(const Table& table, const TableLook& look);
void AddStartButtons(const Table& table, const TableLook& look);

}  // namespace scenes
