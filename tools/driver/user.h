#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "driver/table.h"
#include "engine/ports/random.h"

namespace driver {

/// How often the scripted user takes each chance that a table offers, in percent.
struct Habits {
    int bids = 40;
    int doubles = 35;
    int playsSingleHand = 8;
    int asksForTrump = 60;
    int skips = 50;

    /// Passes, and declines every offer.
    static Habits Cautious() { return {.bids = 0, .doubles = 0, .playsSingleHand = 0}; }
};

/// What the user has answered in a round of Sendavo. An offer that was not made has no answer.
struct Answers {
    /// 0 for a pass.
    std::vector<int> bids;
    std::optional<int> trump;
    std::optional<bool> doubled;
    std::optional<bool> redoubled;
    std::optional<bool> singleHand;
    bool skipped = false;
};

/// Plays at any table by tapping it, and picks at random among all that it allows.
class User {
public:
    User(App& app, std::uint64_t seed, const Habits& userHabits = {});

    /// Answers whatever the table is waiting for, short of starting a game. False if that is
    /// nothing.
    bool Act();
    /// The same after a moment's thought.
    void TakeTurn();
    /// Plays on until the condition holds, which it looks at in every frame between its taps.
    /// Throws if that takes longer than so many seconds.
    void PlayUntil(const std::function<bool()>& condition, float seconds = 3600);
    void PlayToGameOver();

    Habits habits;
    /// For whoever reads them to clear.
    Answers answers;

private:
    bool Chance(int percent) { return random_.Range(0, 100) < percent; }
    int FramesOfThought() { return random_.Range(4, 30); }

    bool AnswerSendavo();
    bool AnswerOffer(std::string_view offer, int percent, std::optional<bool>& answer);
    bool TapIfOffered(std::string_view name);
    void Bid();
    void NameTrump();
    void Call();
    void PlayTurn();

    App& app_;
    Table table_{app_};
    engine::SeededRandom random_;
};

}  // namespace driver
