/*
 * Brings the screen to its opening state and holds the lookups and listener calls that the rest of
 * the class builds on. Start finds the shared controllers, sets up views and buttons, and then
 * tells the listeners. Lookups by seat go through SlotOf to a slot and from there to a view, and
 * the Fire methods pass their report through Tell.
 */
#include "engine/ports/device.h"
#include "engine/runtime.h"
#include "screens/table_screen.h"
#include "ui/view_util.h"

namespace com::ravik::cardgames::screens {

using core::IGameViewListener;

void TableScreen::Start() {
    soundController = GetRuntime().FindObjectOfType<SoundController>();
    resourceController = GetRuntime().FindObjectOfType<ResourceController>();
    InitAllViews();
    BindButtons();
    // Comes last, so that a listener reacting to it finds the views and buttons already set up.
    FireViewStarted();
}

void TableScreen::InitAllViews() {
    deckView->Create();
    deckView->HideAllCards();
    deckView->Object().SetActive(false);
    HideBidBubbles();

    // The user's views are those at slot 0. The hand and played-set lists are vectors, so at()
    // throws if the scene has bound none, instead of reading past the end.
    tableView->userHandView = handViews.at(kUserSlot);
    tableView->userPlayedSetView = playedSetViews.at(kUserSlot);
    tableView->userSeatView = tableView->seatViews.at(kUserSlot);

    playAgainButton->Object().SetActive(false);
    // The controller offers Resume when it has a saved game.
    resumeButton->Object().SetActive(false);
    newGameButton->Object().SetActive(true);
}

void TableScreen::BindButtons() {
    newGameButton->onClick.Add(*this, [this] { HideStartButtons(); });
    resumeButton->onClick.Add(*this, [this] { HideStartButtons(); });
}

void TableScreen::HideStartButtons() {
    // All three go, whichever was pressed. ResetAllViews relies on this too, so a new game starts
    // without them.
    for (const auto& button : {newGameButton, resumeButton, playAgainButton}) {
        button->Object().SetActive(false);
    }
}

int TableScreen::SlotOf(const IGameData& game, int seat) {
    // The result depends on the user's seat and the seat count, so it is worked out on each call
    // and not stored.
    return ViewUtil::MapParticipantSeatToView(seat, game.GetUserSeat(), game.GetSeatCount());
}

TableScreen::SeatView& TableScreen::SeatViewOf(const IGameData& game, int seat) const {
    return *tableView->seatViews.at(SlotOf(game, seat));
}

TableScreen::HandView& TableScreen::HandViewOf(const IGameData& game, int seat) const {
    return *handViews.at(SlotOf(game, seat));
}

ParticipantInfoView& TableScreen::BadgeOf(const IGameData& game, int seat) const {
    return BadgeAt(SlotOf(game, seat));
}

ParticipantInfoView& TableScreen::BadgeAt(int slot) const {
    return *tableView->seatViews.at(slot)->viewParticipantInfo;
}

std::vector<ParticipantInfoView*> TableScreen::Badges(int firstSlot) const {
    std::vector<ParticipantInfoView*> badges;
    for (int slot = firstSlot; slot < SlotCount(); ++slot) {
        // BadgeAt dereferences the handle, so an empty one has to be skipped first. The list can
        // therefore be shorter than SlotCount, and an index into it is not a slot.
        if (HasSeatView(slot)) badges.push_back(&BadgeAt(slot));
    }
    return badges;
}

void TableScreen::Vibrate() {
    const int setting =
        GetRuntime().preferences.GetInt(SoundController::KEY_VIBRATION, SoundController::TRUE);
    if (setting == SoundController::TRUE) GetRuntime().ports.device.Vibrate();
}

void TableScreen::Tell(const std::function<void(IGameViewListener&)>& report) {
    // By index, since a listener may add another.
    for (std::size_t i = 0; i < uiListeners.size(); ++i) {
        // A handle that yields null is passed over. The size is read again on each turn, so a
        // listener added during the loop is told as well.
        if (IGameViewListener* listener = uiListeners[i].Get()) report(*listener);
    }
}

// A pointer to a member function fits here, because std::function calls it on the listener it is
// given.
void TableScreen::FireViewStarted() { Tell(&IGameViewListener::OnViewStarted); }

void TableScreen::FireCardDistributionAnimationComplete() {
    Tell(&IGameViewListener::OnCardDistributionAnimationComplete);
}

void TableScreen::FireGainerTookCardAnimationComplete() {
    Tell(&IGameViewListener::OnCardMovedToGainerAnimationComplete);
}

void TableScreen::FireChipsToWinnerAnimationComplete() {
    Tell(&IGameViewListener::OnChipsToWinnerAnimationComplete);
}

void TableScreen::FireCardMovedToBoardAnimationComplete() {
    Tell(&IGameViewListener::OnCardMovedToBoardAnimationComplete);
}

void TableScreen::FireParticipantInfoViewClicked(ParticipantInfoView& view) {
    Tell([&](IGameViewListener& listener) { listener.OnParticipantProfileInfoViewClicked(view); });
}

}  // namespace com::ravik::cardgames::screens
