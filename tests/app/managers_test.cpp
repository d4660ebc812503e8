/*
 * Exercises the components that live across scenes, along with the profile kept in preferences.
 * Scenes are built by lambdas or a static Build function and loaded through a rig, whose fake
 * audio and log show the effects. Loading another scene is how the tests tell kept objects from
 * destroyed ones. The profile tests also write raw preference values, to cover contents that its
 * setters would not produce.
 */
#include <gmock/gmock.h>

#include "app/kept_instance.h"
#include "app/load_scene_on_click.h"
#include "app/player_profile.h"
#include "app/preloader.h"
#include "app/resource_controller.h"
#include "app/sound_controller.h"
#include "fakes/recorded_log.h"
#include "fakes/rig.h"

namespace {

using engine::GameObject;
using ravik::PlayerProfile;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Loads a scene with a preloader and a sound manager that knows two sounds, one used as the theme
// and one as an effect.
class Sounds : public testing::Test {
protected:
    Sounds() {
        rig.Load(Build);
        sounds = rig.GetRuntime().FindObjectOfType<SoundController>();
    }

    static void Build(GameObject& root) {
        root.AddChild("preloader").AddComponent<Preloader>();
        auto& controller = root.AddChild("speaker").AddComponent<SoundController>();
        controller.sounds = {{"theme", "tune"}, {"playCard", "flick"}};
    }

    fakes::Rig rig;
    // This refers into rig, so rig has to be declared before it.
    fakes::RecordingAudio& audio = rig.outside.audio;
    engine::Handle<SoundController> sounds;
};

TEST_F(Sounds, EachSwitchSilencesItsOwnKindAndNeverStop) {
    // A value of 2 does not switch effects on. The flick therefore stays silent, and the unknown
    // name "missing" is not even logged, as the empty log at the end proves.
    sounds->SetSoundEffectEnabled(2);
    sounds->PlaySoundEffect("playCard");
    sounds->PlaySoundEffect("missing");
    sounds->PlayTheme("theme");
    EXPECT_THAT(audio.playing, ElementsAre("tune"));

    sounds->SetSoundEffectEnabled(1);
    sounds->SetThemeEnabled(0);
    // The theme is switched off by now, yet Stop must still end the tune that is playing.
    sounds->Stop("theme");
    sounds->PlayTheme("theme");
    sounds->PlaySoundEffect("playCard");
    EXPECT_THAT(audio.playing, IsEmpty());
    // The flick is counted once, from the call after effects were set to 1, though it does not
    // appear among the playing sounds. The tune also counts once, since the second PlayTheme came
    // while themes were off.
    EXPECT_THAT(audio.starts, ElementsAre(Pair("flick", 1), Pair("tune", 1)));
    EXPECT_THAT(rig.log.lines, IsEmpty());
}

TEST_F(Sounds, AMissingSoundIsOnlyLogged) {
    sounds->PlaySoundEffect("bell");
    sounds->Stop("horn");
    // No name is passed here. The message says "speaker", which is the name of the object that
    // Build puts the controller on.
    sounds->PlayUISoundEffect();
    EXPECT_THAT(rig.log.lines, ElementsAre("bell sound is not found", "horn sound is not found",
                                           "speaker sound is not found"));
}

TEST_F(Sounds, ASecondSceneKeepsTheFirstManagerAndPreloadsNothing) {
    engine::Runtime& runtime = rig.GetRuntime();
    EXPECT_EQ(runtime.targetFrameRate, 60);
    EXPECT_EQ(runtime.vSyncCount, 0);
    // Moved away from the preloader's 60 so that a second preloading would be noticed when it set
    // the value back.
    runtime.targetFrameRate = 30;
    sounds->PlayTheme("theme");

    // The same scene again brings a second controller and a second preloader. The first controller
    // has to be the only one left, with its tune still playing and still two voices, one for each
    // sound in Build.
    rig.Load(Build);
    EXPECT_THAT(runtime.Root().GetComponentsInChildren<SoundController>(),
                ElementsAre(sounds.Get()));
    EXPECT_THAT(audio.playing, ElementsAre("tune"));
    EXPECT_EQ(audio.voiceCount, 2);
    EXPECT_EQ(runtime.targetFrameRate, 30);
}

// The two objects differ in name, so what counts is the component they carry: the later one goes
// even though nothing else links it to the first.
TEST(DontDestroyOnLoad, KeepsOnlyTheFirstObjectThatCarriesIt) {
    fakes::Rig rig;
    for (const char* name : {"first", "second"}) {
        rig.Load([name](GameObject& root) {
            root.AddChild(name).AddComponent<com::commons::utils::DontDestroyOnLoad>();
        });
    }
    EXPECT_TRUE(rig.IsShown("first"));
    EXPECT_FALSE(rig.IsShown("second"));
}

TEST(LoadSceneOnClick, StaysWhereItIsForASceneThatTheAppLacks) {
    fakes::Rig rig;
    // Just the lobby is registered, so the online game is the scene that the app lacks.
    rig.GetRuntime().RegisterScene("lobby", [](GameObject&) {});
    rig.Load([](GameObject& root) { root.AddComponent<LoadSceneOnClick>(); });
    auto* loader = rig.GetRuntime().FindObjectOfType<LoadSceneOnClick>();
    loader->LoadOnlineGame();
    rig.Step(2);
    EXPECT_EQ(rig.log.errors.size(), 1U);
    // The same loader is used again, which works only because the failed request left its scene in
    // place.
    loader->LoadLobby();
    rig.Step();
    EXPECT_EQ(rig.GetRuntime().SceneName(), "lobby");
}

TEST(ResourceController, GivesNoPictureOutsideItsListsAndIsKeptOnlyWhenFlagged) {
    fakes::Rig rig;
    engine::Handle<ResourceController> resources;
    // The order matters. The unflagged object must be gone after the next load, which empties the
    // handle, and the flagged one from the second pass is what the checks after the loop use.
    for (const bool isKept : {false, true}) {
        rig.Load([&](GameObject& root) {
            resources = root.AddChild("resources").AddComponent<ResourceController>();
            resources->dontDestroyOnLoad = isKept;
            resources->avatarSprites = {engine::Sprite("fox")};
        });
        rig.Load([](GameObject&) {});
        ASSERT_EQ(static_cast<bool>(resources), isKept);
    }
    EXPECT_EQ(resources->GetAvatarSprite(0).Name(), "fox");
    // One sprite was given, so index 0 is the whole valid range and both neighbours, -1 and 1,
    // must yield an empty sprite.
    EXPECT_FALSE(resources->GetAvatarSprite(-1) || resources->GetAvatarSprite(1));
    EXPECT_FALSE(resources->GetCardBackSprite());
    EXPECT_THAT(resources->GetStoreURL(), testing::EndsWith("/cardtable"));
}

TEST(PlayerProfile, LastsOverARestartAndSharesVornelsKeysWithOstrane) {
    fakes::Rig rig;
    PlayerProfile& before = PlayerProfile::Instance(rig.GetRuntime());
    // Written through the Ostrane setters and read back below through the Vornel getter and the
    // key "vornel.count.win": both games share one set of entries.
    before.SetOstraneHasSavedGame(true);
    before.SetOstraneGameWinCount(3);
    rig.GetRuntime().preferences.SetInt("isRatedApp", 2);
    rig.Restart();

    // The profile is fetched again after the restart, so what it returns has come from the stored
    // preferences.
    const PlayerProfile& after = PlayerProfile::Instance(rig.GetRuntime());
    EXPECT_TRUE(after.VornelHasSavedGame());
    EXPECT_EQ(rig.GetRuntime().preferences.GetInt("vornel.count.win"), 3);
    EXPECT_FALSE(after.SendavoHasSavedGame());
    EXPECT_FALSE(after.IsRatedApp()) << "only 1 is true";
}

TEST(PlayerProfile, AFlagOfAnyOtherValueThanOneOrZeroIsLogged) {
    fakes::Rig rig;
    fakes::RecordedLog log;
    engine::Preferences& preferences = rig.GetRuntime().preferences;
    const PlayerProfile& profile = PlayerProfile::Instance(rig.GetRuntime());
    // An absent flag and a stored 0 both read as false without a log line, which separates them
    // from the odd values below.
    EXPECT_FALSE(profile.SendavoHasSavedGame());
    preferences.SetInt("sendavo.hasSaveGame", 0);
    EXPECT_FALSE(profile.SendavoHasSavedGame());
    EXPECT_TRUE(log.lines.empty());

    preferences.SetInt("sendavo.hasSaveGame", 2);
    EXPECT_FALSE(profile.SendavoHasSavedGame());
    // The text "1" replaces the integer under the same key. It is not taken for the number 1, so
    // this read logs the second line.
    preferences.SetString("sendavo.hasSaveGame", "1");
    EXPECT_FALSE(profile.SendavoHasSavedGame());
    ASSERT_EQ(log.lines.size(), 2U);
    EXPECT_THAT(log.lines[1], testing::HasSubstr("sendavo.hasSaveGame"));
}

TEST(PlayerProfile, ACountThatHoldsNoIntegerIsLoggedAndReadsAsNone) {
    fakes::Rig rig;
    fakes::RecordedLog log;
    engine::Preferences& preferences = rig.GetRuntime().preferences;
    const PlayerProfile& profile = PlayerProfile::Instance(rig.GetRuntime());
    EXPECT_EQ(profile.VornelGameWinCount(), 0);
    // A count stored as text is not converted: "4" reads as 0 with one line in the log, whereas
    // the absent count read before it logged nothing.
    preferences.SetString("vornel.count.win", "4");
    EXPECT_EQ(profile.VornelGameWinCount(), 0);
    ASSERT_EQ(log.lines.size(), 1U);
    EXPECT_THAT(log.lines[0], testing::HasSubstr("\"vornel.count.win\""));

    // Storing an integer under the same key makes the count readable again, with no further log
    // line.
    preferences.SetInt("vornel.count.win", 4);
    EXPECT_EQ(profile.VornelGameWinCount(), 4);
    EXPECT_EQ(log.lines.size(), 1U);
}

}  // namespace
