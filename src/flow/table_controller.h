#pragma once

#include <string>

#include "app/ad_controller.h"
#include "app/sound_controller.h"
#include "core/game_controller.h"
#include "core/view_contracts.h"
#include "engine/scene/component.h"
#include "engine/widgets/selectable.h"
#include "flow/game_profile.h"
#include "flow/saved_game.h"
#include "screens/table_screen.h"

namespace com::ravik::cardgames::flow {

/// What the flow controllers of all three games do alike: join the table, save when it is left,
/// count games, and see each scored round to its completion. A controller has no loop of its own:
/// it moves on through timed waits and its screen's reports, so it starts before that screen.
class TableController : public engine::Component,
                        public core::IGameController,
                        public core::ITableViewListener,
                        public core::IGameViewListener {
public:
    /// New Game and Play Again. Every pending wait is dropped.
    virtual void OnClickNewGame();
    virtual void ResumeGame() = 0;
    /// Runs when the table is left, and when the app quits, is paused or loses the focus.
    virtual void SaveGame() = 0;

    /// Completes the round that has been scored, if there is one.
    void OnRoundComplete();
    /// The closed action of the round-end advert. Any other advert's close changes nothing.
    void OnClickCloseInterstitialAd();

    void SkipForward() override {}
    void CardInHandMoved(const core::IHandView& /*view*/, int /*from*/, int /*to*/) override {}
    void CardInHandDragged(const core::IHandView& /*view*/, int /*from*/, int /*to*/) override {}
    void OnViewStarted() override;
    void OnCardMovedToBoardAnimationComplete() override {}
    void OnParticipantProfileInfoViewClicked(ParticipantInfoView& /*view*/) override {}

    // Scene settings. Times are in seconds.
    bool isSuggestBid = true;
    bool isUserAutoBid = false;
    bool isUserAutoPlay = false;
    bool isAutoCollectTricks = true;
    std::string saveName;
    float timeWaitBidDelay = 1;
    float timeWaitToStartTrickRound = 1;
    float timeWaitToNextTrick = 1;
    float timeWaitToNextTrickLessForUser = 0.05F;
    float timeWaitToNextTrickExtraAfterUser = 1;
    float timeHighlightWinningPlayedSet = 1.25F;
    /// Nothing reads it.
    bool isAnimate = true;

protected:
    /// Between dismissing a round's result and the advert offer.
    static constexpr float kWaitBeforeAdvert = 0.2F;

    /// What sets one game's table apart in the profile and the log.
    struct Traits {
        GameProfile profile;
        const char* saveName = "";
        void (*logMissingAdManager)(std::string_view) = engine::LogWarning;
        bool logsFocus = false;
    };

    explicit TableController(const Traits& gameTraits);

    void Start() override;
    /// Calls `ListenTo` with the game's screen, and binds that game's own controls.
    virtual void InitListeners() = 0;
    /// The screen has started: the game makes its record and seats the players.
    virtual void OnUIReady() = 0;
    /// Calls `CountNewGame`, and deals the first round.
    virtual void NewGame() = 0;
    /// Passes the deal or ends the game. It runs once after each `NoteRoundScored`.
    virtual void CompleteRound() = 0;

    /// Joins the screen and its table view, and binds New Game, Play Again and Resume.
    void ListenTo(screens::TableScreen& screen);
    void Bind(engine::Button& button, engine::Action action);
    engine::RoutineId DelayAction(float delay, engine::Action action);

    SavedGame Saved() const;
    ::ravik::PlayerProfile& Profile() const;
    /// Also discards the saved game.
    void CountNewGame();
    /// Also discards what was saved of the game.
    void CountGameOver(bool isWon);

    /// A round's result is on show, be it just scored or resumed.
    void NoteRoundScored() { roundEnd = RoundEnd::Scored; }
    /// The user has dismissed that result: after a moment an advert is offered, and the round
    /// completes when there is none or when it closes. Asking twice changes nothing.
    void OfferRoundEndAdvert();

    engine::Handle<SoundController> soundController;
    /// Empty when the app has none.
    engine::Handle<ad::AdController> adManager;
    /// The trick routine, and the wait after the user's card.
    engine::RoutineId crCardPlay{};
    engine::RoutineId crUserCardPlay{};

private:
    enum class RoundEnd { None, Scored, AdvertShowing };

    void OnDestroy() override;
    void OnApplicationQuit() override { SaveGame(); }
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool hasFocus) override;

    void FindAdManager();
    engine::Action AdvertClosedAction();
    void AddOne(GameProfile::Property<int> count) const;

    Traits traits;
    engine::Handle<engine::Button> resumeButton;
    RoundEnd roundEnd = RoundEnd::None;
    engine::RoutineId advertOffer{};
};

}  // namespace com::ravik::cardgames::flow
