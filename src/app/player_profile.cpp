#include "app/player_profile.h"

#include "engine/runtime.h"

namespace ravik {

PlayerProfile& PlayerProfile::Instance(engine::Runtime& runtime) {
    return runtime.PerRun<PlayerProfile>();
}

PlayerProfile::PlayerProfile(engine::Runtime& runtime) : preferences(runtime.preferences) {}

int PlayerProfile::Count(std::string_view key) const { return preferences.GetInt(key); }

void PlayerProfile::SetCount(std::string_view key, int count) { preferences.SetInt(key, count); }

}  // namespace ravik
