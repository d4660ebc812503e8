#pragma once

#include <vector>

#include "calling/rules/game_data.h"
#include "driver/app.h"
#include "sendavo/rules/game_data_offline.h"
#include "views/table_view.h"

namespace driver {

namespace cardgames = com::ravik::cardgames;
using cardgames::core::GameState;

/// Whichever table the app has open. All but `IsOpen` throw when there is none.
class Table {
public:
    explicit Table(App& app) : app_(app) {}

    /// Its screen has started, and so it has a record.
    bool IsOpen() const;
    cardgames::views::TableView& View() const;
    const cardgames::core::IGameData& Record() const;
    /// Each is null at a table of the other kind.
    const cardgames::sendavo::GameDataOffline* SendavoRecord() const;
    const cardgames::calling::GameData* CallingRecord() const;

    GameState State() const { return View().gameController->GetGameState(); }
    bool IsUserToPlay() const { return State() == GameState::GS_WAITING_USER_DECISION; }
    /// The totals already hold this round.
    bool IsRoundScored() const;

    // Cards, by raw value.
    std::vector<int> Hand(int seat) const;
    std::vector<int> PlayableCards() const;
    /// In the order played.
    std::vector<int> Trick() const;
    /// The same for a trick that has just got its winner, and so lies at the end of the deck.
    std::vector<int> AwardedTrick() const;
    /// Throws unless the deck, the hands and the trick hold every card of the pack once.
    void RequireWholePack() const;

    /// Where a finger finds that card of the user's hand uncovered, in window pixels.
    engine::Vec2 CardPoint(int rawValue) const;
    void TapCard(int rawValue) const { app_.TapAt(CardPoint(rawValue)); }

private:
    cardgames::views::TableView* FindView() const;

    App& app_;
    mutable engine::Handle<cardgames::views::TableView> view_;
};

}  // namespace driver
