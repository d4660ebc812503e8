#pragma once

#include <cstdint>
#include <optional>

#include "engine/ports/random.h"
#include "replay/sendavo/bare_table.h"

namespace sendavo_soak {

struct Tally {
    long rounds = 0;
    long singleHands = 0;
    long decisions = 0;
    /// Sums up every card that the computer chose, so that a rewrite can show it changed none.
    std::uint64_t digest = 0;
};

/// Round after round of Sendavo at every level, with no screen. The user's seat is played by the
/// computer in some rounds and at random in others, and now and then goes alone.
class RandomRounds {
public:
    explicit RandomRounds(std::uint64_t seed) : random_(seed) {}

    /// Plays until so many rounds are scored. Throws at a computer card that breaks the rules.
    Tally Play(long rounds);

    // The two halves of a turn, for whoever wants to time the second.
    void GoToNextDecision();
    /// The raw value of the card that the computer has played.
    int Decide();

private:
    void StartRound();
    void PlayAnyCard();
    void FinishTurn();
    bool OneIn(int outcomes) { return random_.Range(0, outcomes) == 0; }

    engine::SeededRandom random_;
    std::optional<replay::BareTable> table_;
    bool isInRound_ = false;
    bool isUserRandom_ = false;
    bool isTurnOpen_ = false;
    Tally tally_;
};

}  // namespace sendavo_soak
