/*
 * Saves a running game at many moments, resumes it in another app and compares the two tables, for
 * both games. The long test plays three rounds and lets a ResumeCheck run between the user's
 * choices; its callback compares the resumed app with the save and then repeats the user's call.
 * The other tests cover resuming at the final scores, the pause before a computer's card, and
 * records whose state number does not belong to their contents.
 */
#include <set>

#include "calling/flow/calling_table.h"

namespace calling_flow {
namespace {

using driver::App;
using driver::Save;
using driver::Sight;
using driver::Table;

using Resume = CallingTable;
FOR_BOTH_GAMES(Resume);

// GS_BIDDING_CALL counts only while the "Call" control is shown; the other three states count by
// themselves.
bool IsWaitingForUser(App& app) {
    const GameState state = Table(app).State();
    return state == GS_WAITING_USER_DECISION || state == GS_RESULT_SHOWING ||
           state == GS_GAME_OVER || (state == GS_BIDDING_CALL && app.IsShown("Call"));
}

/// In the other states Resume finishes what was in motion, or takes the calls again.
bool ResumesToTheSameSight(GameState state) {
    return state == GS_WAITING_PARTICIPANT_DECISION || state == GS_WAITING_USER_DECISION ||
           state == GS_PARTICIPANT_PLAYING || state == GS_RESULT_SHOWING;
}

void ExpectTableAsItWas(const Save& save, App& resumed) {
    SCOPED_TRACE(NameOf(save.state));
    const Table table(resumed);
    const Sight sight = Look(resumed);
    table.RequireWholePack();
    EXPECT_EQ(sight.dealerChip, table.Record().GetDealerSeat());
    // Scores are not compared when the resumed table has already moved on to GS_RESULT_SHOWING
    // from another state, because the round's result may have been added since the save.
    if (table.State() != GS_RESULT_SHOWING || save.state == GS_RESULT_SHOWING) {
        EXPECT_EQ(sight.scoreTable, save.sight.scoreTable);
    }
    // Hands saved in the middle of the deal are not yet a sight to return to, so the user's hand
    // is checked against the resumed table's own record instead.
    if (save.state == GS_CARD_DISTRIBUTING) {
        EXPECT_EQ(sight.hands[0], table.Hand(0));
    } else {
        EXPECT_EQ(sight.hands, save.sight.hands);
    }
    if (ResumesToTheSameSight(save.state)) {
        EXPECT_EQ(sight.trick, save.sight.trick);
        EXPECT_EQ(sight.bids, save.sight.bids);
        EXPECT_EQ(sight.tricksOverCalls, save.sight.tricksOverCalls);
    }
}

// Repeats the call that the saved sight shows for seat 0, so that the resumed game can follow the
// same course: a bid of "5" taps "Call 5" and then confirms with "Call". With no call made yet, it
// does nothing.
void CallAsBefore(const Save& save, App& resumed) {
    const std::string& call = save.sight.bids[0];
    if (save.state != GS_BIDDING_CALL || call.empty()) return;
    resumed.TapWhenReady("Call " + call);
    resumed.Tap("Call");
}

// A game of three rounds: the whole of the second, and the first and last trick of the others.
TEST_P(Resume, AtEveryChangeOfTheRecordGivesTheSameGame) {
    std::set<GameState> states;
    // Reads the live table at each use. Outside round 2 it holds for a full hand and for the last
    // card or none, so hands of 12 down to 2 cards are played without checks.
    const auto isChecked = [&] {
        const std::size_t cards = table.Hand(0).size();
        return Record().roundCount == 2 || cards == GameData::CARD_PER_HAND || cards <= 1;
    };
    app.StartGame(ThisGame());
    // A failed expectation ends the game here, so one fault is not reported again at every later
    // save.
    while (table.State() != GS_GAME_OVER && !HasFailure()) {
        // Shortened only now, the game ends with this round; done at the start, it could end
        // before there are three rounds. Vornel's score view is given the length separately.
        if (Record().roundCount == 3) {
            Record().gameLength = 1;
            if (IsVornel()) Controller().uiController->scoreView->SetGameLength(1);
        }
        user.PlayUntil(isChecked);
        driver::ResumeCheck check(app, ThisGame(), IsWaitingForUser);
        check.onResumed = [](const Save& save, App& resumed) {
            ExpectTableAsItWas(save, resumed);
            CallAsBefore(save, resumed);
        };
        // The check runs before isChecked is asked again, so a stretch is followed right up to the
        // user's next choice.
        for (check.RunToNextChoice(); isChecked() && user.Act(); check.RunToNextChoice()) {
            // The scores close with a delay. Without this wait the next run would begin in
            // GS_RESULT_SHOWING, where IsWaitingForUser is already true.
            ASSERT_TRUE(app.WaitUntil([&] { return table.State() != GS_RESULT_SHOWING; }));
        }
        for (const auto& entry : check.checked) states.insert(entry.first);
    }
    // The match is exact: a state that is no longer met fails the test, and so does a new one.
    EXPECT_THAT(states, testing::UnorderedElementsAre(
                            GS_CARD_DISTRIBUTING, GS_BIDDING_CALL, GS_WAITING_PARTICIPANT_DECISION,
                            GS_WAITING_USER_DECISION, GS_PARTICIPANT_PLAYING,
                            GS_WAITING_FOR_TAKING_CARD, GS_GAINER_TAKING_CARD,
                            GS_TRICK_ROUND_COMPLETE, GS_RESULT_SHOWING, GS_WAITING_FOR_NEW_ROUND));
}

TEST_P(Resume, TheLastScoresEndTheGameOnce) {
    StartShortGame();
    // Puts seat 0 far ahead, so that the user wins. The scores are already in the record when the
    // table is left; scoring them again on resume would make 8 entries of the 4.
    Record().finalScores[0] = 50;
    PlayToScores();
    app.LeaveTable();
    app.ResumeGame(ThisGame());
    user.PlayToGameOver();
    EXPECT_EQ(Record().allScores.size(), 4);
    EXPECT_EQ(app.Profile().VornelGameWinCount(), 1);
}

TEST_P(Resume, GivesTheUserAMomentBeforeAComputerPlays) {
    app.StartGame(ThisGame());
    // A card in motion counts as played after the resume. From seat 1 the turn passes to seat 2, a
    // computer, which waits about a second; from seat 3 it passes to (3 + 1) % 4 = 0, the user,
    // and there is nothing to wait for.
    for (const auto& [seat, seconds] : {std::pair{1, 1.0}, {3, 0.0}}) {
        user.PlayUntil([&, seat = seat] {
            return table.State() == GS_PARTICIPANT_PLAYING && Record().nextPlayer == seat;
        });
        app.Restart();
        app.ResumeGame(ThisGame());
        EXPECT_EQ(Record().nextPlayer, (seat + 1) % 4);
        EXPECT_NEAR(
            app.SecondsUntil([&] { return table.State() != GS_WAITING_PARTICIPANT_DECISION; }),
            seconds, kSlack);
    }
}

TEST_P(Resume, AFileWithAnyStateNumberPlaysOnWithoutAnError) {
    StartShortGame();
    int continued = 0;
    for (const GameState phase :
         {GS_CARD_DISTRIBUTING, GS_WAITING_USER_DECISION, GS_PARTICIPANT_PLAYING,
          GS_WAITING_FOR_TAKING_CARD, GS_WAITING_PARTICIPANT_DECISION, GS_RESULT_SHOWING}) {
        PlayUntil(phase);
        // Taken once for each phase; the loop then replaces just the game's file in it.
        Save save = Save::From(app);
        for (int number = -1; number <= static_cast<int>(GS_SKIPING_ROUND) + 1; ++number) {
            SCOPED_TRACE(NameOf(phase) + " saved as " + std::to_string(number));
            Record().gameDataState = static_cast<GameState>(number);
            save.files[FileName()] = RecordBytes(app);
            // This is the live record of the running app, which must go on to the next phase in
            // its true state.
            Record().gameDataState = phase;

            const std::unique_ptr<App> resumed = save.Resume(ThisGame());
            const Table resumedTable(*resumed);
            // StartShortGame counted the first play, so a count of 2 means that the record was
            // refused and a new game dealt. That one is followed only to its first full trick, a
            // continued one to the end.
            const bool isNewGame = resumed->Profile().VornelGamePlayCount() == 2;
            const GameState goal = isNewGame ? GS_WAITING_FOR_TAKING_CARD : GS_GAME_OVER;
            driver::User(*resumed, 1).PlayUntil([&] { return resumedTable.State() == goal; });
            resumedTable.RequireWholePack();
            EXPECT_THAT(resumed->log.errors, IsEmpty());
            continued += isNewGame ? 0 : 1;
        }
    }
    EXPECT_GT(continued, 12) << "many a record fits more states than its own";
}

}  // namespace
}  // namespace calling_flow
