/*
 * Runs the parts of a card table that do not depend on the game: joining the screen, saving on the
 * way out, keeping counts and closing rounds. Start binds the buttons and listeners, and the
 * derived controller supplies the game's own steps. The end of a round is steered by roundEnd,
 * which lets timers, adverts and buttons all report in without completing the same round twice.
 */
#include "flow/table_controller.h"

#include <limits>
#include <utility>

#include "app/game_session.h"
#include "engine/runtime.h"

namespace com::ravik::cardgames::flow {

TableController::TableController(const Traits& gameTraits)
    : saveName(gameTraits.saveName), traits(gameTraits) {
    // One below the screen's own order, so that the listeners are in place when the screen reports
    // that it has started.
    startOrder = screens::TableScreen::kStartOrder - 1;
}

// Joining and leaving the table

void TableController::Start() {
    soundController = GetRuntime().FindObjectOfType<SoundController>();
    if (!soundController) {
        engine::LogError("Unable to find SoundController");
        // Leaving here means that no button is bound and the offline visit is not recorded.
        return GetRuntime().LoadScene("lobby");
    }
    FindAdManager();
    InitListeners();
    GameSession::Instance(GetRuntime()).isOfflineVisited = true;
}

void TableController::FindAdManager() {
    adManager = GetRuntime().FindObjectOfType<ad::AdController>();
    if (!adManager) return traits.logMissingAdManager("Unable to find adManager");
    adManager->ResetInterstitialAdCounter();
    adManager->SetInterstitialAdClosedAction(*this, AdvertClosedAction());
}

void TableController::ListenTo(screens::TableScreen& screen) {
    screen.GetTableView().gameController = *this;
    screen.AddGameViewListener(*this);
    screen.GetTableView().AddTableViewListener(*this);
    Bind(*screen.newGameButton, [this] { OnClickNewGame(); });
    Bind(*screen.playAgainButton, [this] { OnClickNewGame(); });
    Bind(*screen.resumeButton, [this] { ResumeGame(); });
    resumeButton = screen.resumeButton;
}

void TableController::OnViewStarted() {
    if (resumeButton) resumeButton->Object().SetActive(Saved().IsOffered());
    OnUIReady();
}

void TableController::Bind(engine::Button& button, engine::Action action) {
    button.onClick.Add(*this, std::move(action));
}

engine::RoutineId TableController::DelayAction(float delay, engine::Action action) {
    return Invoke(delay, std::move(action));
}

void TableController::OnDestroy() {
    if (adManager) adManager->ClearInterstitialAdClosedction();
    SaveGame();
}

void TableController::OnApplicationPause(bool isPaused) {
    if (isPaused) SaveGame();
}

void TableController::OnApplicationFocus(bool hasFocus) {
    if (traits.logsFocus) {
        engine::Log(std::string("OnApplicationFocus: ") + (hasFocus ? "True" : "False"));
    }
    if (!hasFocus) SaveGame();
}

// Games and their counts

SavedGame TableController::Saved() const {
    return {GetRuntime(), saveName, traits.profile.hasSavedGame};
}

::ravik::PlayerProfile& TableController::Profile() const {
    return ::ravik::PlayerProfile::Instance(GetRuntime());
}

void TableController::OnClickNewGame() {
    // Pending waits go first, so that a step of the old game cannot run on the new one. With
    // roundEnd back at None, an advert that closes late completes nothing.
    StopAllRoutines();
    roundEnd = RoundEnd::None;
    NewGame();
}

void TableController::CountNewGame() {
    AddOne(traits.profile.plays);
    ++GameSession::Instance(GetRuntime()).OflinePlayed;
    Saved().DiscardIfAny();
}

void TableController::CountGameOver(bool isWon) {
    GameSession& session = GameSession::Instance(GetRuntime());
    ++session.offlineGameCompleted;
    if (isWon) ++session.OfflineWin;
    AddOne(isWon ? traits.profile.wins : traits.profile.losses);
    Saved().DiscardIfAny();
}

void TableController::AddOne(GameProfile::Property<int> count) const {
    // A game that keeps no such count has a null getter, and nothing is written. At the largest
    // int the count stays put, since adding one would overflow.
    if (!count.get) return;
    const int before = (Profile().*count.get)();
    if (before < std::numeric_limits<int>::max()) (Profile().*count.set)(before + 1);
}

// The end of a round

void TableController::OfferRoundEndAdvert() {
    if (roundEnd != RoundEnd::Scored || IsRoutineRunning(advertOffer)) return;
    advertOffer = DelayAction(kWaitBeforeAdvert, [this] {
        if (roundEnd != RoundEnd::Scored) return;
        // Set before the advert is asked for, since its closed action acts only on AdvertShowing.
        roundEnd = RoundEnd::AdvertShowing;
        const bool isShown =
            adManager && adManager->ShowInterstitialAdInOffline(*this, AdvertClosedAction());
        if (!isShown) OnRoundComplete();
    });
}

engine::Action TableController::AdvertClosedAction() {
    return [this] { OnClickCloseInterstitialAd(); };
}

void TableController::OnClickCloseInterstitialAd() {
    // The state is checked inside the queued action, because New Game may have reset it by the
    // time the action runs.
    GetRuntime().mainThread.Enqueue(*this, [this] {
        if (roundEnd == RoundEnd::AdvertShowing) OnRoundComplete();
    });
}

void TableController::OnRoundComplete() {
    // The state is cleared before CompleteRound runs, so a repeated call finds None, and a
    // NoteRoundScored made inside CompleteRound is not wiped out.
    if (std::exchange(roundEnd, RoundEnd::None) != RoundEnd::None) CompleteRound();
}

}  // namespace com::ravik::cardgames::flow
