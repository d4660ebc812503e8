#pragma once

#include "app/player_profile.h"

namespace com::ravik::cardgames::flow {

/// One game's properties in the player profile.
struct GameProfile {
    template <class Value>
    struct Property {
        Value (::ravik::PlayerProfile::*get)() const;
        void (::ravik::PlayerProfile::*set)(Value);
    };

    Property<int> plays;
    Property<int> wins;
    /// Left empty by a game that counts no losses.
    Property<int> losses;
    Property<bool> hasSavedGame;
};

}  // namespace com::ravik::cardgames::flow
