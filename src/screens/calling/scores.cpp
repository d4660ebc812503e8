/*
 * Fills the score table and fades the pane behind it. A rank below 0 gives the plain title;
 * otherwise the rank indexes a table of place names. Scores come by seat and are put in slot order
 * through SlotOf before the view gets them. One path adds the current round with the game's own
 * totals, the other rebuilds the table from a flat list and sums the totals itself.
 */
#include <fmt/core.h>

#include <array>

#include "engine/tween/fluent.h"
#include "screens/calling_screen.h"

namespace com::ravik::cardgames::screens {
namespace {

constexpr const char* kPlainTitle = "Score";

using PlaceNames = std::array<const char*, 4>;
constexpr PlaceNames kRoundPlaces{"First", "Second", "Third", "Fourth"};
constexpr PlaceNames kFinalPlaces{"Winner", "RunnerUp", "Third", "Fourth"};

std::string PlaceName(const PlaceNames& names, int rank) {
    return rank < std::ssize(names) ? names.at(rank) : fmt::format("{}th", rank);
}

}  // namespace

void CallingScreen::ShowScoreView(bool flag) {
    glassPane->SetActive(flag);
    if (!flag) {
        scoreView->Hide();
        return;
    }
    // A fade left over from an earlier showing would go on changing the colour, so it is stopped
    // before the pane restarts from clear.
    engine::tween::Kill(*glassPaneImage);
    glassPaneImage->color = engine::kClear;
    engine::tween::Fade(*glassPaneImage, paneFade.alpha, paneFade.seconds);
    scoreView->Show();
}

void CallingScreen::SetRoundTitle(int userRank) {
    scoreView->SetTitle(userRank < 0
                            ? kPlainTitle
                            : fmt::format("Score - {} Place", PlaceName(kRoundPlaces, userRank)));
}

void CallingScreen::SetFinalTitle(int userRank) {
    scoreView->SetTitle(userRank < 0 ? kPlainTitle : PlaceName(kFinalPlaces, userRank));
}

void CallingScreen::UpdateScores(const IGameData& game, int userRank) {
    SetRoundTitle(userRank);
    UpdateScores(game);
}

void CallingScreen::UpdateFinalScores(const IGameData& game, int userRank) {
    SetFinalTitle(userRank);
    UpdateScores(game);
}

void CallingScreen::UpdateScores(const IGameData& game) {
    std::vector<float> row(game.GetSeatCount());
    std::vector<float> totals(game.GetSeatCount());
    for (int seat = 0; seat < game.GetSeatCount(); ++seat) {
        row.at(SlotOf(game, seat)) = game.GetScore(seat);
        totals.at(SlotOf(game, seat)) = game.GetFinalScore(seat);
    }
    scoreView->AddScores(game.GetRoundCount(), row);
    scoreView->SetFinalScores(totals);
}

void CallingScreen::SetScores(const IGameData& game, const std::vector<float>& allScores) {
    scoreView->ResetBeforeNewRound();
    // The old rows are already gone here, so an empty list leaves the reset table without new rows
    // or totals.
    if (allScores.empty()) return;

    const int seatCount = game.GetSeatCount();
    std::vector<float> row(seatCount);
    std::vector<float> totals(seatCount);
    // The list holds one full round after another. With 4 seats, 8 scores make 2 rounds, and round
    // 1, seat 2 reads index 6. The division drops an incomplete last round.
    for (int round = 0; round < std::ssize(allScores) / seatCount; ++round) {
        for (int seat = 0; seat < seatCount; ++seat) {
            const int slot = SlotOf(game, seat);
            row.at(slot) = allScores[round * seatCount + seat];
            totals.at(slot) += row[slot];
        }
        scoreView->AddScores(round + 1, row);
    }
    scoreView->SetFinalScores(totals);
}

}  // namespace com::ravik::cardgames::screens
