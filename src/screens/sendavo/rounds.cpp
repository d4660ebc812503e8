/*
 * Takes the table through games and rounds by showing, hiding and resetting its boards, dialogs
 * and trump button. Most overrides call the base step first and then set what this table adds. The
 * score boards are driven by animator parameters, and the round-over dialog and its glass pane are
 * hidden together. The game's end reports chip completion directly.
 */
#include <fmt/core.h>

#include "engine/tween/fluent.h"
#include "screens/sendavo_screen.h"

namespace com::ravik::cardgames::sendavo::views {
namespace {

constexpr float kGlassAlpha = 0.6F;
constexpr float kGlassFadeTime = 0.2F;
constexpr int kOurOrientation = -1;
constexpr int kTheirOrientation = 1;

// Both boards take the same three parameters; the orientation, -1 for ours and 1 for theirs, tells
// them apart.
void ShowScore(engine::Animator& board, int orientation, int score) {
    board.SetTrigger(GameViewController::ANIM_KEY_UPDATE_SCORE);
    board.SetInteger(GameViewController::ANIM_KEY_ORIENTATION, orientation);
    board.SetInteger(GameViewController::ANIM_KEY_SCORE_VALUE, score);
}

/// Which of the game-complete view's pictures shows that seat.
int PictureOf(const GameViewController::IGameData& game, int seat) {
    // With the user at seat 0, the partner at 2 and the previous seat at 3, seats 0 to 3 give
    // pictures 0, 3, 1 and 2. A seat that matches none of the three tests falls to picture 3.
    const int user = game.GetUserSeat();
    if (seat == user) return 0;
    if (seat == game.GetPartnerSeat(user)) return 1;
    return seat == game.GetPreviousSeat(user) ? 2 : 3;
}

}  // namespace

void GameViewController::InitAllViews() {
    TableScreen::InitAllViews();
    // The zeroes are written before the boards are hidden. A new game keeps the same relation by
    // showing the boards first.
    UpdateScore(0, 0);
    ShowScoreBoards(false);
    animPointsBoard->Object().SetActive(false);
    trumpButton->SetVisible(false);
}

void GameViewController::JoinParticipantAtSeat(const IGameData& game, int seat, int slot) {
    ParticipantInfoView& badge = BadgeAt(slot);
    badge.SetActive(false);
    // The user's badge gets no name or picture here, matching ShowParticipantInfoView, which
    // ignores that seat.
    if (seat != game.GetUserSeat()) {
        ShowNameAndPicture(game, seat);
        badge.tlRoundRect->SetVisible(false);
    }
    // Read after the name and picture step, so a computer seat passes on the picture just set. The
    // user's seat takes part too, with whatever its badge holds.
    gameCompleteViewUserImages.at(PictureOf(game, seat))->sprite = badge.GetProfilePicture();
    badge.SetInfoForActiveParticipant(game.IsParticipantInSeatActive(seat));
}

void GameViewController::ResetAllViews() {
    TableScreen::ResetAllViews();
    HideDoubleLabels();
    bidView->Object().SetActive(false);
    trumpSelectView->Object().SetActive(false);
    ShowSkipButton(false);
    // These close without animation, so none is still closing when the next state is set up. The
    // round-over dialog goes with its glass pane below.
    for (const auto& dialog : {doubleView, redoubleView, singleHandView, trumpAlertView}) {
        dialog->CloseImmediate();
    }
    HideRoundOver();
    animPointsBoard->Object().SetActive(false);
    trumpButton->SetVisible(false);
}

void GameViewController::OnStartNewGame(const IGameData& game) {
    TableScreen::OnStartNewGame(game);
    HideMarriageMarks();
    ShowScoreBoards(true);
    UpdateScore(0, 0);
}

void GameViewController::OnResumeGame(const IGameData& game) {
    TableScreen::OnResumeGame(game);
    // Unlike a new game, a resumed one does not zero the scores; the boards keep their values
    // until UpdateScore is called.
    ShowScoreBoards(true);
}

void GameViewController::ClearTable() {
    TableScreen::ClearTable();
    HideMarriageMarks();
    // Peeking is withdrawn as well as the button hidden, so the permission does not carry over to
    // the next time it is shown.
    trumpButton->isPeekable = false;
    trumpButton->SetVisible(false);
    HideRoundOver();
}

void GameViewController::OnStartNewRound(const IGameData& game) {
    TableScreen::OnStartNewRound(game);
    HideDoubleLabels();
}

void GameViewController::OnContinueRound(const IGameData& game) {
    TableScreen::OnContinueRound(game);
    HideUserTurnNotifier();
}

void GameViewController::OnRoundComplete(const IGameData& game) {
    TableScreen::OnRoundComplete(game);
    HideDoubleLabels();
    trumpButton->SetVisible(false);
    ShowSkipButton(false);
}

void GameViewController::OnGameComplete(const IGameData& game) {
    // The win effect begins before the report, so a listener that reacts at once finds it already
    // started.
    PlayWinEffect(game);
    FireChipsToWinnerAnimationComplete();
}

void GameViewController::UpdateScore(int ourScore, int theirScore) {
    ShowScore(*animUserScore, kOurOrientation, ourScore);
    ShowScore(*animOponentScore, kTheirOrientation, theirScore);
}

void GameViewController::ShowScoreBoards(bool isShown) {
    animUserScore->Object().SetActive(isShown);
    animOponentScore->Object().SetActive(isShown);
}

void GameViewController::ShowGlassPane() {
    // A fade from an earlier showing is stopped first, as hiding the pane does not stop it.
    // Clearing the colour before switching the pane on avoids a flash of the old shade.
    engine::tween::Kill(*imgGlassPane);
    imgGlassPane->color = engine::kClear;
    imgGlassPane->Object().SetActive(true);
    engine::tween::Fade(*imgGlassPane, kGlassAlpha, kGlassFadeTime);
}

void GameViewController::HideRoundOver() {
    HideGlassPane();
    roundOverAlert->CloseImmediate();
}

void GameViewController::HideMarriageMarks() {
    // Goes over all the badges, not just the computer seats' as the double labels do.
    for (const auto* badge : Badges()) badge->imgMarriage->Object().SetActive(false);
}

void GameViewController::OpenMenu(const std::string& trigger) {
    AnimateMenu(trigger, true);
    EnableMenuButtons(false);
    // Cards cannot be dragged while the menu is opening over the table.
    tableView->SetDragEnabled(false);
}

void GameViewController::OnCountUpStep(std::int64_t step) {
    engine::Log(fmt::format("Delta amount{}", step));
}

void GameViewController::ShowParticipantInfoView(int seat, const IGameData& game) {
    // Dropping the user's seat here covers callers that go through the base class too, as the
    // method is virtual.
    if (seat != game.GetUserSeat()) TableScreen::ShowParticipantInfoView(seat, game);
}

void GameViewController::OnUserJoinRunningTable(const IGameData& game) {
    JoinTable(game, [&](int seat) {
        // Takes occupied seats other than the user's.
        return seat != game.GetUserSeat() && game.GetParticipantInSeat(seat) != nullptr;
    });
}

}  // namespace com::ravik::cardgames::sendavo::views
