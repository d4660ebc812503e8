/*
 * Reads and writes the user's flags and counts as integers in the run's preferences. A missing key
 * quietly reads as false or 0, while an unusable value reads the same but leaves a warning.
 */
#include "app/player_profile.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/runtime.h"

namespace ravik {

PlayerProfile& PlayerProfile::Instance(engine::Runtime& runtime) {
    return runtime.PerRun<PlayerProfile>();
}

PlayerProfile::PlayerProfile(engine::Runtime& runtime) : preferences(runtime.preferences) {}

bool PlayerProfile::Flag(std::string_view key) const {
    const std::optional<int> value = preferences.FindInt(key);
    if (value == TRUE) return true;
    // Warns for an integer such as 2, or for a key present without an integer; an absent key fails
    // both tests.
    if (value ? *value != FALSE : preferences.Contains(key)) {
        engine::LogWarning(fmt::format(
            "The flag \"{}\" holds neither {} nor {}, and reads as not set", key, TRUE, FALSE));
    }
    return false;
}

int PlayerProfile::Count(std::string_view key) const {
    const std::optional<int> value = preferences.FindInt(key);
    if (!value && preferences.Contains(key)) {
        engine::LogWarning(
            fmt::format("The count \"{}\" holds no integer, and reads as none", key));
    }
    return value.value_or(0);
}

void PlayerProfile::SetCount(std::string_view key, int count) { preferences.SetInt(key, count); }

}  // namespace ravik
