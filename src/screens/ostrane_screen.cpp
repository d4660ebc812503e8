/*
 * Adapts the shared calling screen to a table where no chips fly. Chip moves therefore finish at
 * once: they set the count or the drag state and report completion in the same call, so that
 * whoever waits for the animation can go on. Seat changes go through the badges, which are
 * addressed by slot, while the game speaks of seats; SlotOf and BadgeOf bridge the two.
 */
#include "screens/ostrane_screen.h"

#include <fmt/core.h>

namespace com::ravik::cardgames::ostrane::controller {

using engine::LogDebug;

// The glass pane behind the scores fades to half opacity in a tenth of a second. The scale factor
// replaces the base default of 1.
GameViewController::GameViewController() : CallingScreen({.alpha = 0.5F, .seconds = 0.1F}) {
    distScaleFactor = 5;
}

void GameViewController::JoinParticipantAtSeat(const IGameData& game, int seat, int slot) {
    // The badge and its label are hidden before the name, picture and active state are filled in.
    BadgeAt(slot).SetActive(false);
    BadgeAt(slot).tlRoundRect->SetVisible(false);
    ShowNameAndPicture(game, seat);
    OnParticipantActivated(game, seat);
}

void GameViewController::OnCardDistributed(const IGameData& game, bool isAnimate,
                                           bool isDistributeSingle) {
    // This comes before the base call, so whatever the base deal does to the deck has the last
    // word. A deal without animation leaves the deck as it was.
    if (isAnimate) deckView->Object().SetActive(true);
    CallingScreen::OnCardDistributed(game, isAnimate, isDistributeSingle);
}

void GameViewController::MoveDealerChips(const IGameData& game) {
    const engine::Vec3 spot = AimDealerChip(game);
    // Only x and y are given to the tween; the z of the aimed spot is not passed on.
    engine::named_tween::MoveTo(*tDelaerChip,
                                {.x = spot.x, .y = spot.y, .time = tableView->timeMoveDealerChips});
}

void GameViewController::OnGameComplete(const IGameData& game) {
    // The completion report goes out from within this call, ahead of the win effect.
    MoveChipsToWinner(game, SlotOf(game, game.GetGameWinner()));
    PlayWinEffect(game);
}

void GameViewController::OnClickOpenMenu(const std::string& trigger) {
    CallingScreen::OnClickOpenMenu(trigger);
    EnableMenuButtons(false);
}

void GameViewController::MoveChipsToWinner(const IGameData& game, int mappedWinner) {
    MoveChipsToWinner(mappedWinner, game.GetActiveParticipantCount());
}

void GameViewController::MoveChipsToWinner(int /*mappedWinner*/, int /*participantCount*/) {
    LogDebug("Move chips to wiiner");
    // The count is zeroed before the report, so a listener that reads it finds no chips
    // outstanding.
    chipsCount = 0;
    FireChipsToWinnerAnimationComplete();
    LogDebug(fmt::format("chips count {}", chipsCount));
}

void GameViewController::OnChipsMovedToRoundWinner(int /*chipIndex*/) {
    // The count is only read here. A caller with chips in flight must bring it to 0 before the
    // last arrival can report.
    if (chipsCount == 0) FireChipsToWinnerAnimationComplete();
}

void GameViewController::MoveChipsToPot(const IGameData& /*game*/, bool /*isAnimate*/) {
    LogDebug("Move Chips To Pot");
    // With nothing to wait for, the arrival step runs directly and turns dragging on again.
    OnChipsMovedToPot();
}

void GameViewController::OnCardsMovedToTrickWinnerHand(engine::GameObject& card) {
    LogDebug(fmt::format("OnCardsMovedToTrickWinnerHand{}", playedSetViewCount));
    CallingScreen::OnCardsMovedToTrickWinnerHand(card);
}

void GameViewController::OnUserJoinRunningTable(const IGameData& game) {
    JoinTable(game, [&](int seat) { return game.GetParticipantInSeat(seat) != nullptr; });
}

void GameViewController::OnParticipantLeftTable(const IGameData& game, int seat) {
    LogDebug("OnParticipantLeftTable");
    // The game names a seat, but the removal below takes a slot.
    RemoveParitipantAtSeat(SlotOf(game, seat));
}

void GameViewController::RemoveParitipantAtSeat(int slot) {
    ParticipantInfoView& badge = BadgeAt(slot);
    badge.SetProfilePicture({});
    badge.Clear();
    badge.SetActive(false);
}

void GameViewController::OnParticipantActivated(const IGameData& game, int seat) {
    // The seat's state is read from the game, so this also serves a seat that is not active.
    BadgeOf(game, seat).SetInfoForActiveParticipant(game.IsParticipantInSeatActive(seat));
}

void GameViewController::SetParticipantProfilePicture(const IGameData& game, int seat,
                                                      engine::Sprite picture) {
    // The info view is shown first, so the given picture is the last one written to the badge.
    ShowParticipantInfoView(seat, game);
    BadgeOf(game, seat).SetProfilePicture(picture);
}

}  // namespace com::ravik::cardgames::ostrane::controller
