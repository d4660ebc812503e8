/*
 * Turns calls and tricks won into round scores, and totals into places. `ScoreRound` adds to both
 * `allScores` and `finalScores`, and the ranking methods read only the totals. They compare in
 * whole tenths through `IsBehindIn`, so totals that look equal share a place.
 */
#include <algorithm>
#include <cmath>

#include "calling/rules/game_data.h"

namespace com::ravik::cardgames::calling {
namespace {

// Two sums of tenths that show alike may still differ in their last bits.
long TenthsOf(const GameData& game, int seat) { return std::lround(game.GetFinalScore(seat) * 10); }

// The returned comparison keeps a reference to `game`, so it must not outlive it.
auto IsBehindIn(const GameData& game) {
    return [&game](int seat, int other) { return TenthsOf(game, seat) < TenthsOf(game, other); };
}

}  // namespace

// Tricks beyond the call add nothing here: a call of 4 gives 4 with five tricks and -4 with three.
// The bonus is paid only when its call is made; a miss costs the call itself.
float GameData::CallScore(int seat) const {
    const int call = GetCurrentBid(seat);
    if (GetCurrentLeadWinCount(seat) < call) return static_cast<float>(-call);
    return call == kBonusCall ? kBonusScore : static_cast<float>(call);
}

// Appends one score per seat in seat order, so calling it twice for a round would count that round
// twice.
void GameData::ScoreRound() {
    for (int seat = 0; seat < seatCount; ++seat) {
        allScores.push_back(GetScore(seat));
        finalScores.at(seat) += allScores.back();
    }
}

int GameData::GetGameWinner() const { return SeatsInPlace(0).at(0); }

// Counts the seats strictly ahead, so totals of 9, 9, 5 and 2 give places 0, 0, 2 and 3.
int GameData::GetFinalScoreRank(int seat) const {
    int ahead = 0;
    for (int other = 0; other < seatCount; ++other) ahead += IsBehindIn(*this)(seat, other);
    return ahead;
}

float GameData::GetHighestFinalScore() const {
    return GetFinalScore(GetSeatWithHighestFinalScore());
}

std::vector<int> GameData::SeatsInPlace(int place) const {
    std::vector<int> seats;
    for (int seat = 0; seat < seatCount; ++seat) {
        if (GetFinalScoreRank(seat) == place) seats.push_back(seat);
    }
    return seats;
}

std::vector<int> GameData::OccupiedSeats() const {
    std::vector<int> seats;
    for (int seat = 0; seat < seatCount; ++seat) {
        if (!IsSeatEmpty(seat)) seats.push_back(seat);
    }
    return seats;
}

int GameData::GetSeatWithLowestFinalScore() const {
    const std::vector<int> seats = OccupiedSeats();
    return seats.empty() ? -1 : *std::min_element(seats.begin(), seats.end(), IsBehindIn(*this));
}

// On a tie, `max_element` returns the first, so the lowest seat number wins.
int GameData::GetSeatWithHighestFinalScore() const {
    const std::vector<int> seats = OccupiedSeats();
    return seats.empty() ? -1 : *std::max_element(seats.begin(), seats.end(), IsBehindIn(*this));
}

// The place after two joint winners is 2, not 1, hence the number of winners as the place. When
// all the seats tie, the list is empty.
std::vector<int> GameData::GetRunnerUps() const {
    return SeatsInPlace(static_cast<int>(GetGameWinners().size()));
}

int GameData::GetRunnerUp() const {
    const std::vector<int> seats = GetRunnerUps();
    return seats.empty() ? -1 : seats.front();
}

}  // namespace com::ravik::cardgames::calling
