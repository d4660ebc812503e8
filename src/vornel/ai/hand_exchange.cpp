/*
 * Evens out a game after the deal by swapping two whole hands. ControlGameLevel compares the
 * totals, decides whether a seat has fallen far enough behind, and passes on the call estimates;
 * GiveBestHand then finds who holds the best hand. The hands must be dealt first, since the
 * estimates are read from them.
 */
#include "vornel/ai/hand_exchange.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "vornel/ai/computer.h"

namespace com::ravik::cardgames::vornel {
namespace {

using calling::GameData;
using BySeat = std::array<int, GameData::DEFAULT_SEAT_COUNT>;
/// The other seats, in the order in which they are asked to give up the best hand.
using Donors = std::array<int, GameData::DEFAULT_SEAT_COUNT - 1>;

constexpr int kUser = 0;
constexpr Donors kDonorsForTheUser{2, 1, 3};
// Indexed by the receiving seat, and no row names its own seat. The user comes last in the other
// three rows, so on a tie another seat gives up its hand.
constexpr std::array<Donors, 4> kDonorsByTrailingSeat{{{2, 3, 1}, {2, 3, 0}, {1, 3, 0}, {2, 1, 0}}};
constexpr int kEasyGap = 8;

int Highest(const BySeat& values) { return *std::max_element(values.begin(), values.end()); }

BySeat WholeTotals(const GameData& game) {
    BySeat totals{};
    for (int seat = 0; seat < std::ssize(totals); ++seat) {
        // The cast drops the fraction, so 12.7 and 12.1 tie at 12.
        totals[seat] = static_cast<int>(game.GetFinalScore(seat));
    }
    return totals;
}

int TrailingSeat(const BySeat& totals) {
    return static_cast<int>(std::min_element(totals.begin(), totals.end()) - totals.begin());
}

bool IsUserThirdOrLast(const BySeat& totals) {
    // Strictly higher totals count: 10, 12, 9, 15 makes the user third, while 10, 10, 12, 9 does
    // not.
    return std::count_if(totals.begin(), totals.end(),
                         [&](int total) { return total > totals[kUser]; }) >= 2;
}

GamePhase PhaseOf(int highestTotal, int gameLength) {
    // For a length of 30, the phases are below 15, 15 to 22, and 23 upwards. END is numbered below
    // MIDDLE, so phases must not be compared by size.
    if (highestTotal < gameLength / 2) return BEGIN;
    return highestTotal < 0.75 * gameLength ? MIDDLE : END;
}

int GapThatEarnsHelp(ExchangeLevel level, GamePhase phase) {
    const bool isHard = level == GAME_LEVEL_HARD;
    if (phase == BEGIN) return isHard ? 5 : 4;
    if (phase == MIDDLE) return isHard ? 8 : 6;
    return isHard ? 12 : 10;
}

void GiveBestHand(GameData& game, int seat, const BySeat& estimates, const Donors& donors) {
    const int best = Highest(estimates);
    // Past this point another seat must hold the best estimate, so the search below finds a donor.
    if (estimates[seat] == best) return;
    const auto holdsBest = [&](int donor) { return estimates[donor] == best; };
    SwapCards(game, seat, *std::find_if(donors.begin(), donors.end(), holdsBest));
}

}  // namespace

ExchangeLevel LevelFor(int wins, int losses) {
    // The product is 64-bit so that many wins cannot overflow it. 3 wins and 7 losses give easy, 3
    // and 6 medium, 0 and 0 hard.
    if (std::int64_t{2} * wins < losses) return GAME_LEVEL_EASY;
    return wins >= losses ? GAME_LEVEL_HARD : GAME_LEVEL_MEDIUM;
}

void ControlGameLevel(GameData& game, ExchangeLevel level) {
    const BySeat totals = WholeTotals(game);
    const int highest = Highest(totals);
    // Before anyone has a whole point there is nothing to even out.
    if (highest == 0) return;

    const auto estimate = [&](int seat) { return ai::Computer::Bid(game.playerCards.at(seat)); };
    const auto [c1, c2, c3, c4] = BySeat{estimate(0), estimate(1), estimate(2), estimate(3)};
    const bool isEasy = level == GAME_LEVEL_EASY;
    if (isEasy && IsUserThirdOrLast(totals)) {
        swapUserCardsWithTopCards(game, c1, c2, c3, c4);
        return;
    }

    // On the easy level it is the user's estimate, not the user's total, that meets the highest.
    const int gap = highest - totals[TrailingSeat(totals)];
    const bool helps = isEasy ? c1 != highest && gap >= kEasyGap
                              : gap >= GapThatEarnsHelp(level, PhaseOf(highest, game.gameLength));
    if (helps) swapMinResultCardsWithTopCards(game, c1, c2, c3, c4);
}

void swapUserCardsWithTopCards(GameData& game, int c1, int c2, int c3, int c4) {
    GiveBestHand(game, kUser, {c1, c2, c3, c4}, kDonorsForTheUser);
}

void swapMinResultCardsWithTopCards(GameData& game, int c1, int c2, int c3, int c4) {
    const int seat = TrailingSeat(WholeTotals(game));
    GiveBestHand(game, seat, {c1, c2, c3, c4}, kDonorsByTrailingSeat[seat]);
}

void SwapCards(GameData& game, int a, int b) {
    game.playerCards.at(a).swap(game.playerCards.at(b));
}

}  // namespace com::ravik::cardgames::vornel
