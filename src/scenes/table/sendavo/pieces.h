#pragma once

#include "scenes/table/table.h"
#include "sendavo/flow/game_controller.h"

// What the Sendavo table adds.
namespace scenes {

using SendavoController = com::ravik::cardgames::sendavo::controller::GameController;
using SendavoScreen = com::ravik::cardgames::sendavo::views::GameViewController;

/// The bid pop-up and the trump selector.
void AddBidPopups(const Table& table, SendavoScreen& screen, const SendavoController& controller);
/// The offers and the notices, the round's result on its glass pane, and the game's.
void AddDialogs(const Table& table, SendavoScreen& screen);
/// The two sides' scores, and the points of the round.
void AddBoards(const Table& table, SendavoScreen& screen);
TrumpButtonView& AddTrumpButton(GameObject& parent, Vec2 offset);

}  // namespace scenes
