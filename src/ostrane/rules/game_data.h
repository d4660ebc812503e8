#pragma once

#include <array>
#include <string_view>

#include "calling/rules/game_data.h"
#include "ostrane/rules/cards.h"

namespace com::ravik::cardgames::ostrane {

using calling::Player;

/// Ostrane's rules: a duty to head the trick, a tenth for each overtrick, and five rounds.
class AbstractGameData : public calling::GameData {
public:
    static constexpr int kRounds = 5;

    void ResetValueForNewTrickRound() override;

    /// Judges the card that stands in `play1`, for the seat on turn.
    bool IsPlayable() const { return MayPlay(nextPlayer, play1); }
    void MarkPlayableCards() override;
    float GetScore(int seat) const override;
    bool IsGameOver() const override { return roundCount >= gameLength; }

    OstraneDeck& GetDeck() override { return deck; }
    const OstraneDeck& GetDeck() const override { return deck; }

    // Nothing in the app uses these yet.
    bool IsCardPlayable(int cardIndex, int seat) const;
    static constexpr std::array CARD_PER_ROUND{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    static constexpr calling::Card::CardComparator cardRankComparator{};

    OstraneDeck deck;

protected:
    explicit AbstractGameData(int seats) : GameData(seats, kRounds) {}

    bool MustHeadTrick() const override { return trump == 0; }
};

/// The record that a table creates, saves and loads.
class GameDataOffline final : public AbstractGameData {
public:
    static constexpr std::string_view kClassName = "com.ravik.cardgames.ostrane.GameDataOffline";

    explicit GameDataOffline(int seats = DEFAULT_SEAT_COUNT) : AbstractGameData(seats) {}

    void Describe(engine::Archive& archive);
};

}  // namespace com::ravik::cardgames::ostrane
