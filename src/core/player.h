#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace com::ravik::cardgames::core {

/// A participant as the game's record and the views read it.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    virtual int GetFinalScore() const = 0;
    virtual int GetLatestRoundScore() const = 0;
    virtual std::vector<int> GetRoundScores() const = 0;
    virtual std::string GetDisplayName() const = 0;
    virtual std::int64_t GetChips() const = 0;
    virtual std::string GetCountry() const = 0;
    virtual bool IsActive() const = 0;
};

/// A participant with an id and a status, who may come and go. No game here has one.
class IGameParticipant {
public:
    virtual ~IGameParticipant() = default;

    virtual void SetStatus(const std::string& status) = 0;
    virtual std::string GetStatus() const = 0;
    virtual std::string GetParticipantId() const = 0;
    virtual std::string GetDisplayName() const = 0;
    virtual int GetDisplayImage() const = 0;
    virtual std::int64_t GetChips() const = 0;
    virtual std::string GetCountry() const = 0;
    virtual bool IsActive() const = 0;
    virtual void LeftGame() = 0;
    virtual void Activate() = 0;
};

}  // namespace com::ravik::cardgames::core
