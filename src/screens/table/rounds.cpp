/*
 * Prepares the table for each stage of a game, from seating the participants to clearing up
 * between rounds and counting up a won amount. Joining ties the record's seats to screen slots; a
 * new game then resets the views, while a round clears the cards through ClearTable. The dealer
 * chip's target is kept in dealerChipSpot, so a later resize can put the chip back without the
 * record.
 */
#include <algorithm>

#include "engine/tween/fluent.h"
#include "engine/tween/named.h"
#include "screens/table_screen.h"

namespace com::ravik::cardgames::screens {
namespace {

constexpr float kCountUpDelay = 0.2F;
constexpr float kCountUpInterval = 0.02F;
constexpr std::int64_t kCountUpSteps = 10;

}  // namespace

void TableScreen::OnUserJoinTable(const IGameData& game) {
    JoinTable(game, [](int /*seat*/) { return true; });
}

void TableScreen::JoinTable(const IGameData& game, const std::function<bool(int seat)>& isShown) {
    for (int seat = 0; seat < game.GetSeatCount(); ++seat) {
        // Views are stored by slot, so the hand and seat views learn their seat number here, even
        // for a seat that isShown refuses.
        HandViewOf(game, seat).SetSeatNumber(seat);
        SeatViewOf(game, seat).seatNumber = seat;
        if (isShown(seat)) {
            OnParticipantJoinTable(game, seat);
        } else {
            HideParticipantInfoView(seat, game);
        }
    }
}

void TableScreen::OnParticipantJoinTable(const IGameData& game, int seat) {
    JoinParticipantAtSeat(game, seat, SlotOf(game, seat));
}

void TableScreen::ShowNameAndPicture(const IGameData& game, int seat) {
    ParticipantInfoView& badge = BadgeOf(game, seat);
    badge.SetDisplayName(game.GetParticipantDisplayName(seat));
    badge.SetProfilePicture(
        resourceController->GetAvatarSprite(game.GetParticipantDisplayImage(seat)));
}

void TableScreen::ShowParticipantInfoView(int seat, const IGameData& game) {
    BadgeOf(game, seat).SetActive(true);
}

void TableScreen::HideParticipantInfoView(int seat, const IGameData& game) {
    BadgeOf(game, seat).SetActive(false);
}

void TableScreen::HideUserInfoView() { BadgeAt(kUserSlot).SetActive(false); }

void TableScreen::ShowComputerBadges() {
    // Works by slot and so needs no record: with four slots, 0 goes dark and 1 to 3 light up.
    for (int slot = 0; slot < SlotCount(); ++slot) BadgeAt(slot).SetActive(slot != kUserSlot);
}

void TableScreen::HideBidBubbles() {
    for (const auto* badge : Badges()) badge->tlCircle->SetVisible(false);
}

void TableScreen::HideTrickLabels() {
    for (const auto* badge : Badges()) badge->tlRoundRect->SetVisible(false);
}

void TableScreen::ResetAllViews() {
    // Routines are stopped first, so that one under way cannot go on changing the views that are
    // reset below.
    StopAllRoutines();
    deckView->ResetDeckView();
    deckView->HideAllCards();
    HideBidBubbles();
    HideUserTurnNotifier();
    HideStartButtons();
}

void TableScreen::OnStartNewGame(const IGameData& /*game*/) {
    ResetAllViews();
    for (const auto& seatView : tableView->seatViews) {
        seatView->winEffectParticle->Stop();
        seatView->winEffectParticle->Clear();
    }
    ShowComputerBadges();
    HideTrickLabels();
}

void TableScreen::OnResumeGame(const IGameData& game) {
    ShowComputerBadges();
    // A game resumed between two rounds goes straight to `OnContinueRound`.
    PlaceDealerChip(game);
}

void TableScreen::ClearTable() {
    // InitAllViews leaves the deck object switched off, so it has to come on before a round can
    // show cards.
    deckView->Object().SetActive(true);
    deckView->ResetDeckView();
    for (const auto& hand : handViews) hand->Clear();
    for (const auto& set : playedSetViews) set->Clear();
}

void TableScreen::OnStartNewRound(const IGameData& game) {
    playAgainButton->Object().SetActive(false);
    ClearTable();
    HideBidBubbles();
    PlaceDealerChip(game);
}

// Bid bubbles are left as they are, unlike in OnStartNewRound.
void TableScreen::OnContinueRound(const IGameData& /*game*/) { ClearTable(); }

void TableScreen::OnRoundComplete(const IGameData& /*game*/) { HideTrickLabels(); }

engine::Vec3 TableScreen::AimDealerChip(const IGameData& game) {
    dealerChipSpot = SeatViewOf(game, game.GetDealerSeat()).rtDealerChip;
    return dealerChipSpot->WorldPosition();
}

void TableScreen::PlaceDealerChip(const IGameData& game) {
    tDelaerChip->SetActive(true);
    AimDealerChip(game);
    SnapDealerChip();
}

void TableScreen::SnapDealerChip() {
    // The screen may be resized before a dealer has been aimed at, and then there is no place to
    // snap to.
    if (!dealerChipSpot) return;
    // Moves are ended before the position is set, or one under way would carry the chip off again.
    // A chip caught halfway lands on its target.
    engine::tween::Kill(*tDelaerChip);
    engine::named_tween::Stop(*tDelaerChip);
    tDelaerChip->SetWorldPosition(dealerChipSpot->WorldPosition());
}

void TableScreen::MoveDealerChips(const IGameData& game) {
    engine::tween::Move(*tDelaerChip, AimDealerChip(game), tableView->timeMoveDealerChips);
}

void TableScreen::PlayWinEffect(const IGameData& game) const {
    SeatViewOf(game, game.GetGameWinner()).winEffectParticle->Play();
}

engine::Routine TableScreen::CountUp(std::int64_t amount) {
    co_await engine::Wait{kCountUpDelay};
    // A tenth of the amount, but at least 1, since a step of 0 would keep the loop running
    // forever. For 1234 the step is 123 and the loop waits 11 times; for 7 it is 1, with 7 waits.
    // For 0 a step of 1 is still reported, but the loop does not run.
    const std::int64_t step = std::max<std::int64_t>(amount / kCountUpSteps, 1);
    OnCountUpStep(step);
    for (std::int64_t left = amount; left > 0; left -= step) {
        co_await engine::Wait{kCountUpInterval};
    }
}

}  // namespace com::ravik::cardgames::screens
