/*
 * Names the stored counters and reads or writes them through the preferences handed in, holding no
 * numbers itself.
 */
#pragma once

#include <string_view>

#include "engine/storage/preferences.h"

namespace com::ravik::cardgames::sendavo {

/// Counts of games by outcome and difficulty. The game keeps its own in the player's profile.
struct GameStatistics {
    struct Counter {
        int Get(const engine::Preferences& preferences) const { return preferences.GetInt(key); }
        // Overwrites the count; to add a game, the caller reads it with Get and stores the sum.
        void Set(engine::Preferences& preferences, int value) const {
            preferences.SetInt(key, value);
        }

        std::string_view key;
    };

    // The texts are the storage keys, so changing one cuts it off from the number already saved.
    // Each counter stands alone: setting `noOfEasyWin` does not move `noOfWin`.
    static constexpr Counter noOfGamePlayed{"noOfGamePlayed"};
    static constexpr Counter noOfWin{"noOfWin"};
    static constexpr Counter noOfLose{"noOfLose"};
    static constexpr Counter noOfEasyWin{"noOfEasyWin"};
    static constexpr Counter noOfMediumWin{"noOfMediumWin"};
    static constexpr Counter noOfHardWin{"noOfHardWin"};
    static constexpr Counter noOfAdvancedWin{"noOfAdvancedWin"};
    static constexpr Counter noOfEasyLose{"noOfEasyLose"};
    static constexpr Counter noOfMediumLose{"noOfMediumLose"};
    static constexpr Counter noOfHardLose{"noOfHardLose"};
    static constexpr Counter noOfAdvancedLose{"noOfAdvancedLose"};
};

}  // namespace com::ravik::cardgames::sendavo
