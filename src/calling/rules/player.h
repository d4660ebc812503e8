/*
 * Holds a seat's identity, status and chips as plain public fields, with setters that store what
 * they get without checking it. Status is kept as text, and the status questions compare it with
 * the constants below. `Describe` passes the fields to an archive, and the ranges of a loaded
 * player are checked by the game's own validation.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calling/rules/card_group.h"
#include "core/player.h"

namespace com::ravik::cardgames::calling {

/// Who sits in a seat. Scores are kept by the game's record, not here.
class Player : public core::IPlayer {
public:
    static constexpr std::string_view kClassName = "com.ravik.cardgames.calling.Player";

    static constexpr std::string_view STATUS_ACTIVE = "active";
    static constexpr std::string_view STATUS_PENDING = "pending";
    // The same text as pending, so `IsPending` and `IsBot` give the same answer, and a saved
    // status cannot tell the two apart.
    static constexpr std::string_view STATUS_BOT = STATUS_PENDING;
    static constexpr std::string_view STATUS_DISCONNECTED = "disconnected";
    static constexpr std::string_view STATUS_NULL = "null";

    // Resets `userId` and chips too, so the seat comes back as an active "Unknown" with no chips.
    void Init() { *this = Player(); }

    std::string GetDisplayName() const override { return displayName; }
    void SetDisplayName(std::string name) { displayName = std::move(name); }
    int GetDisplayImage() const { return displayImage; }
    void SetDisplayImage(int image) { displayImage = image; }
    std::string GetCountry() const override { return countryISO; }
    void SetCountryISO(std::string country) { countryISO = std::move(country); }

    void SetStatus(std::string_view newStatus) { status = newStatus; }
    bool IsActive() const override { return status == STATUS_ACTIVE; }
    bool IsPending() const { return status == STATUS_PENDING; }
    bool IsBot() const { return status == STATUS_BOT; }

    std::int64_t GetChips() const override { return chips; }
    void SetChips(std::int64_t amount) { chips = amount; }
    void AddChips(std::int64_t amount) { chips += amount; }
    // There is no floor at zero here, and `CheckSeats` refuses a saved game in which a player's
    // chips are negative.
    void RemoveChips(std::int64_t amount) { chips -= amount; }

    void Describe(engine::Archive& archive);

    // These throw `engine::NotImplementedError`.
    void SetFinalScore(int score);
    int GetFinalScore() const override;
    int GetLatestRoundScore() const override;
    std::vector<int> GetRoundScores() const override;
    std::vector<CardGroup> GetCardGroupSet() const;

    std::string userId = "0";
    std::string displayName = "Unknown";
    std::string countryISO = "ZZ";
    int displayImage = 0;
    // The braces are needed because a string is built from a `string_view` only explicitly.
    std::string status{STATUS_ACTIVE};
    std::int64_t chips = 0;
    std::int64_t maxChips = 0;
    int playCount = 0;
    int winCount = 0;
    int finalScore = 0;
    int roundScore = 0;
    /// How many cards lay in the trick when the turn last passed to this seat.
    int playedSerial = 0;
};

}  // namespace com::ravik::cardgames::calling
