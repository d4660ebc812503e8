#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "sendavo/rules/abstract_game_data.h"
#include "sendavo/rules/player.h"

namespace com::ravik::cardgames::sendavo {

/// The record of a table with its four participants: the whole of a saved game.
class GameDataOffline final : public AbstractGameData {
public:
    static constexpr std::string_view kClassName = "com.ravik.cardgames.sendavo.GameDataOffline";

    explicit GameDataOffline(int seats = DEFAULT_SEAT_COUNT) { seatCount = seats; }

    /// Seats new participants, and takes up the deck as the last deal left it.
    void Init(engine::Files& files) override;
    void ResetValueForNewRound() override;
    const Player& PlayerAt(int seat) const override { return *players.at(seat); }
    Player& PlayerAt(int seat) override { return *players.at(seat); }
    void SetCurrentBid(int seat, int value) override;
    void UpdateIs7thSelectedOfPlayer() override;
    int GetActivePlayerCount() const { return activePlayerCount; }

    // The partner sits a single hand out.
    int CardsPerTrick() const { return activePlayerCount - (isSingleHandPlaying ? 1 : 0); }
    bool SitsOut(int seat) const;
    int SeatPlayingAfter(int seat) const;
    bool HasSingleHandLost() const { return isSingleHandPlaying && bidValue == kBeyondAllPoints; }

    int GetParticipantSeatWithId(const std::string& id) const override;
    const Player* GetParticipantInSeat(int seat) const override;
    const Player* GetParticipantWithId(const std::string& id) const override;
    bool IsParticipantInSeatActive(int seat) const override {
        return seat >= 0 && seat < seatCount;
    }
    bool IsParticipantInSeatPending(int /*seat*/) const override { return false; }
    std::int64_t GetParticipantChips(int seat) const override;
    std::string GetParticipantCountry(int seat) const override;
    std::string GetParticipantDisplayName(int seat) const override;
    int GetParticipantDisplayImage(int seat) const override;

    void Describe(engine::Archive& archive);
    /// Refuses a record from which play could not go on.
    void Validate() const;

    // Not used by the game yet.
    Cards CloneParticipantCardsInSeat(int seat) const;
    int GetLowestFinalScore() const { return ScoreOf(GetSeatWithLowestFinalScore()); }
    int GetHighestFinalScore() const { return ScoreOf(GetSeatWithHighestFinalScore()); }
    int GetSeatWithLowestFinalScore() const { return ScoreOf(1) < ScoreOf(0) ? 1 : 0; }
    int GetSeatWithHighestFinalScore() const { return ScoreOf(1) > ScoreOf(0) ? 1 : 0; }

    std::vector<std::shared_ptr<Player>> players;
    int activePlayerCount = 0;
};

}  // namespace com::ravik::cardgames::sendavo
