/*
 * Follows the saved game through leaving, crashing, failed writes and damaged files, for both
 * games. Most tests play to a quiet moment in the user's turn, keep the record's bytes, disturb
 * the files or the flag in the preferences, and then resume and compare bytes. File and flag are
 * checked separately, since a table can offer its file even when the shared flag is gone.
 */
#include "calling/flow/calling_table.h"

namespace calling_flow {
namespace {

class Saving : public CallingTable {
protected:
    /// Gives the record, which stands still in the user's turn.
    std::string PlayATrick() {
        app.StartGame(ThisGame());
        // One trick is complete and nothing moves until the user acts, so the bytes can be
        // compared with those of a later resume.
        user.PlayUntil([&] { return Record().trickRoundCount == 1 && table.IsUserToPlay(); });
        return RecordBytes(app);
    }

    // The given record must come from the user's turn, because the comparison waits for that
    // state. SecondsUntil is called for its waiting alone.
    void ExpectResumeGives(const std::string& record) {
        app.ResumeGame(ThisGame());
        SecondsUntil(GS_WAITING_USER_DECISION);
        EXPECT_TRUE(RecordBytes(app) == record);
    }

    /// The next run finds the files as they are now, without what quitting would have saved.
    void Crash() {
        // Copied before the restart, which may write files on quitting; putting the copy back
        // undoes those writes.
        auto files = app.outside.files.contents;
        app.Restart();
        app.outside.files.contents = std::move(files);
        // From the lobby, which saves nothing but the unchanged preferences.
        app.Restart();
    }

    std::string Saved() const { return app.outside.files.Read(FileName()); }
};
FOR_BOTH_GAMES(Saving);

TEST_P(Saving, EveryWayOutSaves) {
    const std::function<void()> kWaysOut[] = {
        [&] { app.GetRuntime().SetFocus(false); },
        [&] { app.GetRuntime().SetPaused(true); },
        [&] { app.GetRuntime().Quit(); },
        [&] { app.LeaveTable(); },
    };
    const std::string record = PlayATrick();
    for (const auto& leave : kWaysOut) {
        // With file and flag cleared first, whatever is found afterwards was written by this way
        // out.
        app.outside.files.Remove(FileName());
        app.Profile().SetVornelHasSavedGame(false);
        leave();
        EXPECT_TRUE(IsFlagSet() && HasFile());
        app.Restart();
        // Also brings the app back to the table, ready for the next way out.
        ExpectResumeGives(record);
    }
    // Four resumes add nothing to the count of the one game started.
    EXPECT_EQ(app.Profile().VornelGamePlayCount(), 1);
}

TEST_P(Saving, ATableThatIsOnlyLookedAtKeepsTheSavedGame) {
    const std::string record = PlayATrick();
    app.LeaveTable();
    app.OpenTable(ThisGame());
    app.WaitForControl("Resume");
    // Losing focus and leaving would each save a game in play; before "Resume" is tapped, neither
    // may replace the file.
    LoseFocus();
    app.LeaveTable();
    ExpectResumeGives(record);
}

TEST_P(Saving, WithNoSavedGameAnUndealtTableIsSavedAndResumesAsANewGame) {
    app.OpenTable(ThisGame());
    app.WaitForControl("New Game");
    EXPECT_FALSE(app.IsShown("Resume"));
    app.LeaveTable();
    EXPECT_TRUE(HasFile());
    app.ResumeGame(ThisGame());
    // The dealing state and a play count of 1 show a new game, not a loaded one.
    EXPECT_EQ(table.State(), GS_CARD_DISTRIBUTING);
    EXPECT_EQ(app.Profile().VornelGamePlayCount(), 1);
}

TEST_P(Saving, AResumedGameStaysOnDiskThroughACrashUntilASaveReplacesIt) {
    const std::string record = PlayATrick();
    app.LeaveTable();
    const std::string file = Saved();
    // The second pass shows that a file already resumed once survives another crash.
    for (int crash = 0; crash < 2; ++crash) {
        app.ResumeGame(ThisGame());
        EXPECT_TRUE(IsFlagSet() && Saved() == file) << crash;
        Crash();
    }
    ExpectResumeGives(record);
    PlayUntil(GS_GAINER_TAKING_CARD);
    LoseFocus();
    EXPECT_TRUE(Saved() != file);
}

TEST_P(Saving, EachTableOffersItsOwnFileWhateverBecameOfTheSharedFlag) {
    const std::string record = PlayATrick();
    app.LeaveTable();
    // The flag is lost in four ways: cleared directly, overwritten in the stored preferences, and
    // dropped by a game at the other table that crashes or is finished.
    const std::function<void()> kLosses[] = {
        [&] { app.Profile().SetVornelHasSavedGame(false); },
        [&] { app.GetRuntime().preferences.SetString("vornel.hasSaveGame", "1"); },
        [&] {
            app.StartGame(OtherGame());
            Crash();
        },
        [&] {
            app.StartGame(OtherGame());
            Record().gameLength = 1;
            PlayToScores();
            user.PlayToGameOver();
            app.LeaveTable();
        },
    };
    for (const auto& lose : kLosses) {
        lose();
        // Unless the flag is really gone, the rest of the pass would prove nothing.
        ASSERT_FALSE(IsFlagSet());
        app.GetRuntime().preferences.Flush();
        app.Restart();
        app.OpenTable(ThisGame());
        app.WaitForControl("Resume");
        // Looked at, and left before any deal: the saved game stays as it was.
        app.LeaveTable();
        EXPECT_TRUE(Saved() == record);
        ExpectResumeGives(record);
        // Leaving saves the same record and sets the flag again, so the next loss starts from the
        // same position.
        app.LeaveTable();
    }
}

TEST_P(Saving, NewGameDiscardsTheSavedOne) {
    PlayATrick();
    app.LeaveTable();
    app.StartGame(ThisGame());
    EXPECT_FALSE(IsFlagSet() || HasFile());
}

TEST_P(Saving, AFailedSaveIsLoggedAndChangesNothing) {
    const auto failToSave = [&] {
        // Matches by prefix, so files whose names merely begin with the game's file name fail as
        // well.
        app.outside.files.shouldFail = [](const auto& name) {
            return name.starts_with(FileName());
        };
        LoseFocus();
        app.outside.files.shouldFail = nullptr;
        EXPECT_THAT(std::exchange(app.log.errors, {}), testing::SizeIs(1));
    };
    const std::string record = PlayATrick();
    failToSave();
    // No save has succeeded yet, so the flag must not promise one. After the good save below, a
    // second failure must leave both the flag and the older file in place.
    EXPECT_FALSE(IsFlagSet());

    LoseFocus();
    PlayUntil(GS_GAINER_TAKING_CARD);
    failToSave();
    EXPECT_TRUE(IsFlagSet());
    EXPECT_TRUE(app.outside.files.Read(FileName()) == record);
    PlayUntil(GS_RESULT_SHOWING);
}

TEST_P(Saving, AFinishedGameLeavesNothingToResume) {
    StartShortGame();
    PlayToScores();
    LoseFocus();
    ASSERT_TRUE(IsFlagSet() && HasFile());
    user.PlayToGameOver();
    EXPECT_FALSE(IsFlagSet() || HasFile());
    // Leaving normally saves, but a finished game must not be written back.
    app.LeaveTable();
    EXPECT_FALSE(IsFlagSet() || HasFile());
}

TEST_P(Saving, AMissingDamagedOrOtherGamesFileResumesAsANewGame) {
    app.StartGame(OtherGame());
    PlayUntil(GS_GAINER_TAKING_CARD);
    const std::string otherGame = RecordBytes(app);
    app.LeaveTable();
    const std::string own = PlayATrick();

    // In turn: no file, an empty one, text that is no record, the first half of a good record, and
    // a complete record of the other game.
    const std::optional<std::string> kFiles[] = {std::nullopt, "", "no saved game",
                                                 own.substr(0, own.size() / 2), otherGame};
    for (const auto& file : kFiles) {
        // Leaving saves the current game, so it has to come before the file is replaced.
        app.LeaveTable();
        app.outside.files.contents.erase(FileName());
        if (file) app.outside.files.contents[FileName()] = *file;
        const int plays = app.Profile().VornelGamePlayCount();
        app.ResumeGame(ThisGame());
        EXPECT_EQ(table.State(), GS_CARD_DISTRIBUTING);
        EXPECT_EQ(app.Profile().VornelGamePlayCount(), plays + 1);
        EXPECT_FALSE(IsFlagSet() || HasFile());
        PlayUntil(GS_WAITING_FOR_TAKING_CARD);
    }
}

}  // namespace
}  // namespace calling_flow
