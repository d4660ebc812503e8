#pragma once

#include <string_view>

#include "calling/rules/game_data.h"
#include "vornel/rules/cards.h"

namespace com::ravik::cardgames::vornel {

using calling::Player;

/// Vornel's rules: no duty to head a trick, no calls in the first round, and a race to a total.
class AbstractGameData : public calling::GameData {
public:
    static constexpr int kWinningTotal = 30;

    void ResetValueForNewGame() override;
    void ResetValueForNewRound() override;

    bool HasCalls() const override { return roundCount != 1; }
    bool IsPlayable(int seat, const calling::Card& c) const { return MayPlay(seat, c.rawValue); }
    void MarkPlayableCards() override;
    float GetScore(int seat) const override;
    bool IsGameOver() const override;

    core::VornelDeck& GetDeck() override { return deck; }
    const core::VornelDeck& GetDeck() const override { return deck; }

    bool IsPlayable() const { return true; }

    core::VornelDeck deck;

protected:
    explicit AbstractGameData(int seats) : GameData(seats, kWinningTotal) {}

    bool MustHeadTrick() const override { return false; }
};

/// The record that a table creates, saves and loads.
class GameDataOffline final : public AbstractGameData {
public:
    static constexpr std::string_view kClassName = "com.ravik.cardgames.vornel.GameDataOffline";

    explicit GameDataOffline(int seats = DEFAULT_SEAT_COUNT) : AbstractGameData(seats) {}

    void Describe(engine::Archive& archive);
    void Validate() const;
};

}  // namespace com::ravik::cardgames::vornel
