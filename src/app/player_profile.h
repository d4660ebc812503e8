/*
 * Gives typed access to the play, win and loss counts, the saved-game flags of the card games and
 * the rating flag. Each getter and setter pairs a key with Count, SetCount, Flag or SetFlag, so
 * nothing is cached and a written value is what the next read asks the preferences for. Flags are
 * stored as the integers 1 and 0, which lets them share the path of the counts.
 */
#pragma once

#include <string_view>

namespace engine {
// Declared and not included, since this header just holds or passes references to both classes.
class Preferences;
class Runtime;
}  // namespace engine

namespace ravik {

/// The user's record over all runs. It holds nothing itself: every call goes to the preferences.
class PlayerProfile {
public:
    static constexpr int TRUE = 1;
    static constexpr int FALSE = 0;

    // These strings name data that is already stored on users' devices; changing one makes the old
    // value unreachable, and it then reads as 0 or false.
    static constexpr std::string_view KEY_SENDAVO_PLAY_COUNT = "sendavo.count.play";
    static constexpr std::string_view KEY_SENDAVO_WIN_COUNT = "sendavo.count.win";
    static constexpr std::string_view KEY_SENDAVO_LOSS_COUNT = "sendavo.count.loss";
    static constexpr std::string_view KEY_SENDAVO_SAVED_GAME = "sendavo.hasSaveGame";
    static constexpr std::string_view KEY_VORNEL_PLAY_COUNT = "vornel.count.play";
    static constexpr std::string_view KEY_VORNEL_WIN_COUNT = "vornel.count.win";
    static constexpr std::string_view KEY_VORNEL_LOSS_COUNT = "vornel.count.loss";
    static constexpr std::string_view KEY_VORNEL_SAVED_GAME = "vornel.hasSaveGame";
    // Ostrane shares Vornel's keys, and stored data relies on that.
    static constexpr std::string_view KEY_OSTRANE_PLAY_COUNT = KEY_VORNEL_PLAY_COUNT;
    // An alias of the Vornel key and not a copy of its text, so the two cannot drift apart.
    static constexpr std::string_view KEY_OSTRANE_WIN_COUNT = KEY_VORNEL_WIN_COUNT;
    static constexpr std::string_view KEY_OSTRANE_LOSS_COUNT = KEY_VORNEL_LOSS_COUNT;
    static constexpr std::string_view KEY_OSTRANE_SAVED_GAME = KEY_VORNEL_SAVED_GAME;
    static constexpr std::string_view KEY_IS_RATED_APP = "isRatedApp";

    // One profile per run, shared by all callers that pass the same runtime.
    static PlayerProfile& Instance(engine::Runtime& runtime);
    explicit PlayerProfile(engine::Runtime& runtime);

    int SendavoGamePlayCount() const { return Count(KEY_SENDAVO_PLAY_COUNT); }
    // Setters store the total they are given and add nothing: to count one more play, read 4 and
    // set 5.
    void SetSendavoGamePlayCount(int count) { SetCount(KEY_SENDAVO_PLAY_COUNT, count); }
    int SendavoGameWinCount() const { return Count(KEY_SENDAVO_WIN_COUNT); }
    void SetSendavoGameWinCount(int count) { SetCount(KEY_SENDAVO_WIN_COUNT, count); }
    int SendavoGameLossCount() const { return Count(KEY_SENDAVO_LOSS_COUNT); }
    void SetSendavoGameLossCount(int count) { SetCount(KEY_SENDAVO_LOSS_COUNT, count); }
    bool SendavoHasSavedGame() const { return Flag(KEY_SENDAVO_SAVED_GAME); }
    void SetSendavoHasSavedGame(bool isSet) { SetFlag(KEY_SENDAVO_SAVED_GAME, isSet); }

    int VornelGamePlayCount() const { return Count(KEY_VORNEL_PLAY_COUNT); }
    void SetVornelGamePlayCount(int count) { SetCount(KEY_VORNEL_PLAY_COUNT, count); }
    int VornelGameWinCount() const { return Count(KEY_VORNEL_WIN_COUNT); }
    void SetVornelGameWinCount(int count) { SetCount(KEY_VORNEL_WIN_COUNT, count); }
    int VornelGameLossCount() const { return Count(KEY_VORNEL_LOSS_COUNT); }
    void SetVornelGameLossCount(int count) { SetCount(KEY_VORNEL_LOSS_COUNT, count); }
    bool VornelHasSavedGame() const { return Flag(KEY_VORNEL_SAVED_GAME); }
    void SetVornelHasSavedGame(bool isSet) { SetFlag(KEY_VORNEL_SAVED_GAME, isSet); }

    int OstraneGamePlayCount() const { return Count(KEY_OSTRANE_PLAY_COUNT); }
    // Writes the shared Vornel key: after SetOstraneGamePlayCount(7), VornelGamePlayCount() also
    // gives 7.
    void SetOstraneGamePlayCount(int count) { SetCount(KEY_OSTRANE_PLAY_COUNT, count); }
    int OstraneGameWinCount() const { return Count(KEY_OSTRANE_WIN_COUNT); }
    void SetOstraneGameWinCount(int count) { SetCount(KEY_OSTRANE_WIN_COUNT, count); }
    int OstraneGameLossCount() const { return Count(KEY_OSTRANE_LOSS_COUNT); }
    void SetOstraneGameLossCount(int count) { SetCount(KEY_OSTRANE_LOSS_COUNT, count); }
    bool OstraneHasSavedGame() const { return Flag(KEY_OSTRANE_SAVED_GAME); }
    // Clearing this clears Vornel's saved-game flag too, as both use one key.
    void SetOstraneHasSavedGame(bool isSet) { SetFlag(KEY_OSTRANE_SAVED_GAME, isSet); }

    bool IsRatedApp() const { return Flag(KEY_IS_RATED_APP); }
    void SetIsRatedApp(bool isSet) { SetFlag(KEY_IS_RATED_APP, isSet); }

private:
    /// 0 when the key holds no integer; a value of another type is logged.
    int Count(std::string_view key) const;
    // Stores the count unchecked, negative numbers included.
    void SetCount(std::string_view key, int count);
    /// Only 1 is set. Any other value than 0 is logged.
    bool Flag(std::string_view key) const;
    void SetFlag(std::string_view key, bool isSet) { SetCount(key, isSet ? TRUE : FALSE); }

    // A reference, so the preferences must outlive the profile.
    engine::Preferences& preferences;
};

}  // namespace ravik
