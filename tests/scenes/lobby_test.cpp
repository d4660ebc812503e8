/*
 * Tests the lobby by using it as a player would: opening games and pop-ups, flipping switches,
 * leaving and coming back. The fixture is the running app, with fakes for sound, device and web
 * whose records the tests read. One derived fixture adds two advert networks and restarts the app,
 * since adverts are off otherwise. Several tests turn on what outlasts a scene change and what
 * outlasts a restart.
 */
#include <gmock/gmock.h>

#include "app/ad_controller.h"
#include "app/game_session.h"
#include "app/resource_controller.h"
#include "app/sound_controller.h"
#include "driver/user.h"
#include "engine/widgets/text.h"
#include "scenes/art.h"
#include "scenes/lobby_visits.h"
#include "ui/switch_button_view.h"

namespace {

using com::ravik::ad::AdController;
using testing::ElementsAre;
using testing::IsEmpty;

class Lobby : public testing::Test, public driver::App {
protected:
    // Makes each test here, and in the derived fixture, fail on a logged error even if it never
    // looks at the log.
    void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }

    template <class T>
    std::vector<T*> All() const {
        return GetRuntime().Root().GetComponentsInChildren<T>();
    }

    void ComeBackFromAFinishedGame() {
        // The count goes up before the lobby loads again, so the lobby finds the finished game
        // when it starts.
        ++GameSession::Instance(GetRuntime()).offlineGameCompleted;
        VisitLobbyAgain(*this);
    }

    bool IsThemePlaying() const { return outside.audio.playing.contains("sounds/theme"); }
    int Clicks() { return outside.audio.starts["sounds/uiButtonClick"]; }
    bool LooksOn(const char* name) const {
        // Compares the sprite on display with the art for "on", so it checks what the player sees
        // and not the stored setting.
        return Object(name).GetComponent<SwitchButtonView>()->image->sprite ==
               scenes::art::Switch(true);
    }
};

class LobbyWithAdverts : public Lobby {
protected:
    // The base has already started the app without adverts, so the settings are overridden first
    // and then a restart puts them to use.
    LobbyWithAdverts() {
        config.Override(R"({"adverts": {"enabled": true, "banner": true, "interstitial": true,
                            "networkA": {"enabled": true}, "networkB": {"enabled": true}}})");
        RestartAndLetAdvertsLoad();
    }

    void RestartAndLetAdvertsLoad() {
        Restart();
        Wait(3);
    }

    std::string Headline() const { return Object("Headline").GetComponent<engine::Text>()->text; }
};

TEST_F(Lobby, TheFirstManagersServeEveryVisitAndTheThemePlaysOnlyInTheLobby) {
    // The lists hold pointers, so equal tuples mean the very same manager objects and not just as
    // many of them.
    const auto managers = [&] {
        return std::tuple{All<SoundController>(), All<AdController>(), All<ResourceController>(),
                          outside.audio.voiceCount};
    };
    const auto first = managers();
    ASSERT_EQ(All<SoundController>().size(), 1U);
    EXPECT_TRUE(IsThemePlaying());

    LeaveLobby(*this);
    EXPECT_EQ(managers(), first);
    EXPECT_FALSE(IsThemePlaying());

    ReturnToLobby(*this);
    EXPECT_EQ(managers(), first);
    EXPECT_TRUE(IsThemePlaying());
    Tap("Settings");
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(Lobby, EachGameButtonLoadsItsSceneAndASecondTapChangesNothing) {
    for (const char* game : {"Sendavo", "Vornel", "Ostrane"}) {
        // Empty scenes are enough here, as only the name of the loaded scene is checked.
        GetRuntime().RegisterScene(game, [](engine::GameObject& /*root*/) {});
    }
    for (const auto& [game, other] :
         {std::pair{"Sendavo", "Vornel"}, {"Vornel", "Ostrane"}, {"Ostrane", "Sendavo"}}) {
        Tap(game);
        // Raises the click directly instead of tapping, so it reaches the handler even if the
        // button could no longer be tapped. The first choice must still win after the three steps.
        Object(other).GetComponent<engine::Button>()->onClick.Raise();
        Step(3);
        EXPECT_EQ(GetRuntime().SceneName(), game);
        ReturnToLobby(*this);
    }
}

TEST_F(Lobby, TheSwitchesActAtOnceAndLastOverARestart) {
    const auto looks = [&] {
        return std::vector{LooksOn("Effects switch"), LooksOn("Music switch"),
                           LooksOn("Vibration switch")};
    };
    Tap("Settings");
    EXPECT_THAT(looks(), ElementsAre(true, true, true));
    for (const char* name : {"Effects switch", "Music switch", "Vibration switch"}) {
        TapWhenReady(name);
    }
    EXPECT_FALSE(IsThemePlaying());
    // The fallback is 1, so a setting that was never stored would fail the check.
    EXPECT_EQ(GetRuntime().preferences.GetInt("vibration", 1), 0);

    Restart();
    // Forgets the starts of the run before, so that Clicks() at the end counts this run alone. Two
    // controls are tapped in it, yet the count stays 0 because the effects are still off.
    outside.audio.starts.clear();
    Tap("Settings");
    EXPECT_THAT(looks(), ElementsAre(false, false, false));
    EXPECT_FALSE(IsThemePlaying());
    TapWhenReady("Music switch");
    EXPECT_THAT(looks(), ElementsAre(false, true, false));
    EXPECT_TRUE(IsThemePlaying());
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(Lobby, TheBackKeyClosesThePopUpAndOnlyThenQuits) {
    for (const auto& [button, panel] :
         {std::pair{"Settings", "Settings panel"}, {"Rate", "Rate us panel"}}) {
        Tap(button);
        EXPECT_TRUE(IsShown(panel));
        // While a pop-up is open the game buttons beneath it must be out of reach, and closing it
        // must free them again.
        EXPECT_FALSE(CanTap("Sendavo"));
        PressBack();
        EXPECT_FALSE(IsShown(panel));
        EXPECT_TRUE(CanTap("Sendavo"));
    }
    Tap("Settings");
    // Closes this one by its button, so the back key that follows finds no pop-up and quits.
    TapWhenReady("Close settings");
    EXPECT_FALSE(GetRuntime().HasQuit());
    PressBack();
    EXPECT_TRUE(GetRuntime().HasQuit());
}

TEST_F(Lobby, ATapBesideAPopUpClosesItAndOneOnItDoesNot) {
    Tap("Settings");
    WaitForControl("Close settings");
    // The title lies on the panel, so this tap must not close it.
    TapAt(ScreenPoint(*Object("Settings panel").Find("Title")));
    EXPECT_TRUE(IsShown("Settings panel"));
    // The game button lies beside the panel. The tap there closes the pop-up but must not also
    // start the game, hence the check that the lobby is still showing.
    TapAt(ScreenPoint(Object("Sendavo")));
    Step(3);
    EXPECT_FALSE(IsShown("Settings panel"));
    EXPECT_TRUE(IsInLobby());
}

TEST_F(Lobby, AsksForARatingOnceInARunAfterAGameUntilItGetsOne) {
    config.storeUrl = "https://store.test/app";
    // "Not now" silences the question for the rest of that run only, so it returns after the
    // restart. "Rate now" silences it for good, as the third run shows. The list of opened
    // addresses has one entry, so only the second answer opened the store.
    for (const char* answer : {"Not now", "Rate now"}) {
        Restart();
        VisitLobbyAgain(*this);
        EXPECT_FALSE(IsShown("Rate us panel"));
        ComeBackFromAFinishedGame();
        TapWhenReady(answer, 1);
        EXPECT_FALSE(IsShown("Rate us panel"));
        ComeBackFromAFinishedGame();
        EXPECT_FALSE(IsShown("Rate us panel"));
    }
    EXPECT_THAT(outside.device.openedUrls, ElementsAre(config.storeUrl));

    Restart();
    ComeBackFromAFinishedGame();
    EXPECT_FALSE(IsShown("Rate us panel"));
}

TEST_F(Lobby, SharesTheInvitationWithTheStorePage) {
    config.shareText = "Join me";
    config.storeUrl = "https://store.test/app";
    Restart();
    Tap("Share");
    // Stops the test here if nothing was shared, before the first share is read.
    ASSERT_EQ(outside.device.shares.size(), 1U);
    EXPECT_THAT(outside.device.shares[0].text,
                testing::AllOf(testing::StartsWith("Join me"), testing::EndsWith(config.storeUrl)));
}

TEST_F(Lobby, UnconfiguredItShowsNoAdvertOrConsoleAndMakesNoRequest) {
    Wait(3);
    VisitLobbyAgain(*this);
    for (const char* name : {"Advert", "Banner advert", "Console"}) EXPECT_FALSE(IsShown(name));
    EXPECT_THAT(outside.web.requestedUrls, IsEmpty());
}

TEST_F(LobbyWithAdverts, AReturnShowsAnAdvertUnlessOneWasShownInTheLastTwoMinutes) {
    EXPECT_TRUE(IsShown("Banner advert"));
    EXPECT_FALSE(IsShown("Advert"));
    VisitLobbyAgain(*this);
    EXPECT_FALSE(CanTap("Sendavo"));
    Tap("Close advert");

    // After 119 seconds the advert is still held back, and one second more brings it. The visit in
    // between showed none, so it must not start the two minutes again.
    Wait(119);
    VisitLobbyAgain(*this);
    EXPECT_TRUE(CanTap("Sendavo"));

    Wait(1);
    VisitLobbyAgain(*this);
    EXPECT_TRUE(IsShown("Advert"));
    // The back key closes the advert and must not quit the app as well.
    PressBack();
    EXPECT_TRUE(CanTap("Sendavo"));
    EXPECT_FALSE(GetRuntime().HasQuit());
}

TEST_F(LobbyWithAdverts, TheBannerCoversNoButtonEvenOnAPhone) {
    // A dense, wide screen changes the banner's share of the picture. CanTap then tells whether
    // each button can still be reached.
    outside.device.density = 3;
    GetRuntime().Resize({2400, 1080});
    for (const char* name : {"Sendavo", "Settings", "Share", "Rate"}) EXPECT_TRUE(CanTap(name));
}

TEST_F(LobbyWithAdverts, TheRateUsPopUpTakesTheAdvertsPlaceOnce) {
    ComeBackFromAFinishedGame();
    TapWhenReady("Not now", 1);
    ComeBackFromAFinishedGame();
    EXPECT_TRUE(IsShown("Advert"));
}

TEST_F(LobbyWithAdverts, AWholeGameMeetsTheCountersAdvertsAndThenTheRateUsPopUp) {
    // With a pause of one second between adverts, the two-minute limit no longer decides which
    // rounds get one.
    All<AdController>().front()->SetInterstitialAdCoolDownTime(1);
    int scoresShown = 0;
    bool wasScoreShown = false;
    std::set<int> roundsWithAdvert;
    // Runs after each frame. std::exchange stores the new state and returns the old one, so a
    // score that stays up for many frames counts once, when it appears. An advert is filed under
    // the number of scores seen so far, and the set folds its many frames into one entry. The
    // result 1 and 3 means adverts after the first and third scores but not after the second.
    afterFrame = [&] {
        const bool isScoreShown = IsShown("Close score");
        if (!std::exchange(wasScoreShown, isScoreShown) && isScoreShown) ++scoresShown;
        if (IsShown("Close advert")) roundsWithAdvert.insert(scoresShown);
    };
    StartGame(driver::Game::Ostrane);
    driver::User{*this, 1}.PlayToGameOver();
    LeaveTable();
    // The hook refers to local variables, so it is removed before they go out of scope.
    afterFrame = nullptr;

    EXPECT_THAT(roundsWithAdvert, ElementsAre(1, 3));
    EXPECT_TRUE(IsShown("Rate us panel"));
}

TEST_F(LobbyWithAdverts, FallsBackToTheOtherNetworkAndDoesWithoutWhenBothFail) {
    VisitLobbyAgain(*this);
    const std::string fromNetworkB = Headline();

    config.adverts.networkB.failsToLoad = true;
    // Adverts load after a start, so a changed network setting needs a restart to show.
    RestartAndLetAdvertsLoad();
    VisitLobbyAgain(*this);
    EXPECT_NE(Headline(), fromNetworkB);

    // The other network's failure is still set, so from here on both fail and the lobby has to
    // open without an advert.
    config.adverts.networkA.failsToLoad = true;
    RestartAndLetAdvertsLoad();
    VisitLobbyAgain(*this);
    EXPECT_TRUE(CanTap("Sendavo"));
    EXPECT_FALSE(IsShown("Banner advert"));
}

}  // namespace
