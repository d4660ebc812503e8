#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/game_data.h"
#include "replay/replay.h"

namespace replay {

/// Replays one game round by round, and throws at its first difference.
class GameReferee {
public:
    /// Keeps `place` at where the replay is.
    GameReferee(const nlohmann::json& log, Report& report, std::string& place)
        : log_(log), report_(report), place_(place) {}
    virtual ~GameReferee() = default;

    void Run();

protected:
    virtual const com::ravik::cardgames::core::IGameData& Record() const = 0;
    virtual void PlayRound(const nlohmann::json& round) = 0;

    /// An interrupted game has none that are usable.
    bool HasDraws() const { return !log_.value("interrupted", false); }

    const nlohmann::json& log_;
    Report& report_;
    std::string& place_;
};

}  // namespace replay
