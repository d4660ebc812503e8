#pragma once

#include "core/game_data.h"
#include "core/game_state.h"

namespace com::ravik::cardgames::core {

/// A game's flow controller as the table view sees it.
class IGameController {
public:
    virtual ~IGameController() = default;

    virtual GameState GetGameState() const = 0;
    /// Null until the table's screen has started.
    virtual const IGameData* GetGameData() const = 0;
    /// Finishes the current step at once.
    virtual void SkipForward() = 0;
    /// Collects a full trick that waits in `GS_WAITING_TO_COMPARE`.
    virtual void CollectTricks() = 0;
    /// Lets the next seat play when the trick waits in `GS_WAITING_TO_PLAY_NEXT_TRICK`.
    virtual void PlayNextTrickOnTouch() = 0;
    virtual bool IsUserTurn() const = 0;
};

}  // namespace com::ravik::cardgames::core
