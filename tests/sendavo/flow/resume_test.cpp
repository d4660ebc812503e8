/*
 * Saves games at many moments, reopens them and checks that the table looks and plays on as
 * before. For the main test, kSituations lists conditions on the record that a save must have been
 * taken in, and the fixture keeps those still to be met in its own copy. Rounds are first played
 * quickly, and a round that meets an open condition is played again from the same start and seed
 * with its saves checked. Each condition met by a checked save is struck off, until none is left.
 * The other tests cover the life of the save file, the pause after reopening and records with
 * altered state numbers.
 */
#include <map>

#include "engine/storage/archive.h"
#include "sendavo/flow/sendavo_table.h"

namespace com::ravik::cardgames::sendavo {
namespace {

using driver::Save;
using Record = GameDataOffline;
using Situation = bool (*)(const Record& game);

/// What a save has to be tried in, above all where the state alone does not tell how to go on.
const std::map<std::string, Situation> kSituations{
    {"the user has just bid",
     [](const Record& game) {
         // The turn lingers with the user for a moment after a bid, although the seat to ask has
         // already moved on.
         return game.IsUserTurn() && game.seatToAsk != 0 && game.call1 > 16;
     }},
    {"the user has passed and the auction is over",
     [](const Record& game) {
         // The state still says bidding, and only the count of four finished seats tells that the
         // auction is over.
         return game.gameDataState == GS_BIDDING_CALL && game.bidCompleteCount == 4 &&
                game.call1 == 0 && game.openOffer == Offer::None;
     }},
    {"a double is offered", [](const Record& game) { return game.openOffer == Offer::Double; }},
    {"the user's 7th card is doubled",
     [](const Record& game) {
         return game.openOffer == Offer::Redouble && game.PlayerAt(0).is7thCardTrumpSelected;
     }},
    {"an invalid deal",
     [](const Record& game) { return game.gameDataState == GS_INVALID_DIST_SHOWING; }},
    {"a redoubled contract",
     [](const Record& game) { return game.scoreFactor == 4 && game.trickRoundCount > 0; }},
    {"the user holds a face-down card",
     [](const Record& game) {
         return game.PlayerAt(0).is7thCardTrumpSelected && game.trickRoundCount > 0;
     }},
    {"a computer seat shows the trump and a pair",
     [](const Record& game) { return IsShowingTrump(game) && game.pairHolder != kNoSeat; }},
    {"the user must play a trump",
     [](const Record& game) {
         // The user has just had the trump shown and holds at least one, so the choice of card is
         // restricted.
         return game.gameDataState == GS_WAITING_USER_DECISION && game.isUserTrumpShowedNow &&
                game.GetNoOfTrumpCard(game.playerCards[0]) > 0;
     }},
    {"a single hand has lost", [](const Record& game) { return game.HasSingleHandLost(); }},
    {"a skipped round",
     [](const Record& game) {
         // A single hand can also end before eight tricks, so it is ruled out to leave just the
         // rounds cut short.
         return game.isRoundScored && !game.isSingleHandPlaying && game.trickRoundCount < 8;
     }},
    {"eight tricks", [](const Record& game) { return game.trickRoundCount == 8; }},
};

// Tells whether the table stands still until the user answers. The round driver and the save check
// both stop here, so a true result in a passing moment would make the user act too early.
bool IsWaitingForUser(App& app) {
    views::GameViewController& screen = *ControllerOf(app).uiController;
    const Record& game = RecordOf(app);
    // These two come and go in their own time.
    screen.HideUserTurnNotifier();
    // While this alert is up the table is not ready, whatever the state says.
    if (screen.trumpAlertView->IsVisible()) return false;

    // A scored round waits at its result or at the end of the game. The states below no longer
    // matter then.
    if (game.isRoundScored) {
        return screen.roundOverAlert->IsVisible() || game.gameDataState == GS_GAME_OVER;
    }
    // The bid view needs the extra conditions because the turn outlasts a bid: seatToAsk has left
    // the user by then, and after the fourth seat there is nothing more to ask.
    return game.gameDataState == GS_WAITING_USER_DECISION || screen.doubleView->IsVisible() ||
           screen.redoubleView->IsVisible() || screen.singleHandView->IsVisible() ||
           screen.trumpSelectView->IsVisible() ||
           (game.IsUserTurn() && game.seatToAsk == 0 && game.bidCompleteCount < 4 &&
            screen.bidView->IsVisible());
}

/// In two places Resume shows more of the trump button than the table did. This takes that back.
void PutTrumpButtonBack(const App& resumed) {
    const Record& game = RecordOf(resumed);
    TrumpButtonView& button = *ControllerOf(resumed).uiController->trumpButton;
    if (game.gameDataState == GS_SINGLE_HAND_VIEW_SHOWING && button.Object().IsActiveSelf()) {
        EXPECT_EQ(game.biddedPlayerNo, 0);
        button.SetVisible(false);
    } else if (game.isSingleHandPlaying) {
        button.ShowCover();
    }
}

// Compares the reopened screen with its own record. The pack and the dealer chip are checked in
// each state, the hands and the trick only where the screen has to match the record.
void ExpectTableAsItWas(const Save& save, App& resumed) {
    SCOPED_TRACE(NameOf(save.state));
    const driver::Table table(resumed);
    const Record& game = RecordOf(resumed);
    const driver::Sight sight = Look(resumed);
    table.RequireWholePack();
    EXPECT_EQ(sight.dealerChip, game.dealer);
    PutTrumpButtonBack(resumed);
    if (game.gameDataState == GS_CARD_DISTRIBUTING_FIRST || game.isRoundScored) return;
    for (int seat = 0; seat < game.seatCount; ++seat) {
        // The order on the screen may differ from that in the record, so just the cards are
        // compared.
        EXPECT_THAT(sight.hands[seat], testing::UnorderedElementsAreArray(table.Hand(seat)));
        const int card = game.GetPlayedRawValue(seat);
        // A played card is expected on the table while it is on the board or waits to be taken.
        // Otherwise, or with a raw value of 0, the seat's place must be empty.
        const bool liesThere =
            game.cardOnBoard(card) || game.gameDataState == GS_WAITING_FOR_TAKING_CARD;
        EXPECT_EQ(sight.trick[seat], card && liesThere ? std::vector{card} : std::vector<int>{});
    }
}

/// From the last round's result to this one's. `runToChoice` passes the time between the answers.
void PlayRound(App& app, driver::User user, const std::function<void()>& runToChoice) {
    runToChoice();
    // The start is the previous round's result, where isRoundScored is still set, so the condition
    // is tested only after the first answer. A failed ASSERT inside runToChoice leaves just that
    // call, which is why the loop also looks for failures.
    do {
        ASSERT_TRUE(user.Act());
        runToChoice();
    } while (!RecordOf(app).isRoundScored && !testing::Test::HasFailure());
}

class SendavoResume : public SendavoTable {
protected:
    /// Every round is played at a table just opened, because the shuffle goes by the number of
    /// deals made at the table, which no save holds.
    std::unique_ptr<App> PlayRoundAndCheckEverySave(const Save& start, int seed) {
        std::unique_ptr<App> played = start.Resume(kGame);
        // The table played on is itself a resumed one, so it gets the same correction as the
        // copies compared with it.
        PutTrumpButtonBack(*played);
        driver::ResumeCheck check(*played, kGame, IsWaitingForUser);
        check.onResumed = [&](const Save& save, App& resumed) {
            // The conditions are tested on the record read back from the file, so one is struck
            // off only when a save really held it.
            const auto saved = engine::Deserialize<Record>(save.files.at("sendavo"));
            std::erase_if(untried, [&](const auto& each) { return each.second(*saved); });
            ExpectTableAsItWas(save, resumed);
        };
        PlayRound(*played, {*played, static_cast<std::uint64_t>(seed), habits},
                  [&] { check.RunToNextChoice(); });
        return played;
    }

    /// Plays the round unchecked, and checks it only if it turns out to hold something untried.
    Save PlayRoundAndCheckItIfNew(const Save& start, int seed) {
        const std::unique_ptr<App> scout = start.Resume(kGame);
        const Record& game = RecordOf(*scout);
        bool isNew = false;
        // Some situations last for less time than the gap between two answers, so they are looked
        // for after each frame.
        scout->afterFrame = [&] {
            for (const auto& each : untried) isNew = isNew || each.second(game);
        };
        PlayRound(*scout, {*scout, static_cast<std::uint64_t>(seed), habits}, [&] {
            ASSERT_TRUE(scout->WaitUntil([&] { return IsWaitingForUser(*scout); }));
            scout->Wait(1);
        });
        // The same start, seed and habits make the user answer as in the scouted round.
        if (isNew) PlayRoundAndCheckEverySave(start, seed);
        // Cleared scores keep the game from ending, so rounds can follow one another for as long
        // as conditions remain.
        RecordOf(*scout).topDownScoreValue = RecordOf(*scout).leftRightScoreValue = 0;
        // The next start comes from the scout, whether or not the round was checked as well.
        return Save::From(*scout);
    }

    driver::Habits habits{.bids = 60, .doubles = 50, .playsSingleHand = 15, .skips = 30};
    std::map<std::string, Situation> untried = kSituations;
};

TEST_F(SendavoResume, AtEveryChangeOfTheRecordGivesTheSameGame) {
    Save start = Save::From(app);
    for (int round = 1; !untried.empty() && !HasFailure(); ++round) {
        // The limit turns a condition that never comes about into a failure that names it, instead
        // of an endless loop.
        ASSERT_LT(round, 300) << "never seen: " << untried.begin()->first;
        start = PlayRoundAndCheckItIfNew(start, round);
    }

    habits = {.bids = 0, .doubles = 0, .playsSingleHand = 100};
    // The loop above never lets a game end. Here one side starts at -5, a single point from the -6
    // that loses, so this round can finish the game.
    SetScores(-5, 0);
    const std::unique_ptr<App> lastRound = PlayRoundAndCheckEverySave(Save::From(app), 1);
    EXPECT_TRUE(RecordOf(*lastRound).IsGameOver());
}

TEST_F(SendavoResume, TheScoreThatDecidesAGameDeletesItsSave) {
    // Writes a save first, so that its absence later shows a deletion.
    Save::From(app);
    ASSERT_TRUE(HasSavedGame());
    PlayToALostGame();
    EXPECT_FALSE(HasSavedGame());
    // Closing the app must not write the finished game again.
    app.Restart();
    EXPECT_FALSE(HasSavedGame());
}

TEST_F(SendavoResume, WithTheSaveSwitchOffNothingIsSavedOrDeleted) {
    Controller().isSaveGame = false;
    app.LeaveTable();
    EXPECT_FALSE(HasSavedGame());

    // This table has its switch on, so leaving it makes the save that the second half needs.
    app.StartGame(kGame);
    app.LeaveTable();
    app.OpenTable(kGame);
    app.WaitForControl("Resume");
    // The reopened table needs the switch turned off anew, and before the tap, since resuming is
    // the step under test.
    Controller().isSaveGame = false;
    app.Tap("Resume");
    EXPECT_TRUE(HasSavedGame());
}

TEST_F(SendavoResume, GivesTheUserAMomentBeforeTheNextCard) {
    const auto isAfterTheCardOf = [&](int seat) {
        // With three cards already down, this one would complete the trick and no seat would
        // follow it.
        return table.State() == GS_PARTICIPANT_PLAYING && Game().nextPlayer == seat &&
               Game().trickCompleteCount < 3;
    };
    // Each moment is paired with the seconds that the reopened table should stay in
    // GS_WAITING_PARTICIPANT_DECISION.
    const std::pair<Condition, double> kCases[]{
        {[&] { return table.IsUserToPlay(); }, 1},
        {[&] { return isAfterTheCardOf(0); }, 1},
        {[&] { return isAfterTheCardOf(3); }, 0},
    };
    for (const auto& [isAt, seconds] : kCases) {
        PlayUntil(isAt);
        Reopen();
        EXPECT_TRUE(HasSavedGame()) << "until a save replaces it";
        EXPECT_NEAR(
            app.SecondsUntil([&] { return table.State() != GS_WAITING_PARTICIPANT_DECISION; }),
            seconds, kSlack);
    }
}

TEST_F(SendavoResume, ATrickThatWaitedForATouchIsDrawnAndGoesOn) {
    // Without automatic play the table stops after a trick until it is touched.
    Controller().isAutoPlayTricks = false;
    PlayUntil(GS_WAITING_TO_PLAY_NEXT_TRICK);
    const Save save = Save::From(app);
    Reopen();
    EXPECT_EQ(Game().trickCompleteCount, 1);
    EXPECT_EQ(Look(app).hands[0], save.sight.hands[0]);
    EXPECT_EQ(Look(app).trick[1], save.sight.trick[1]);
    // Two empty places would also compare equal, so the size proves that a card was there.
    EXPECT_THAT(save.sight.trick[1], testing::SizeIs(1));
    EXPECT_TRUE(app.IsShown("Trump"));
}

TEST_F(SendavoResume, AFileWithAnyStateNumberPlaysOnWithoutAnError) {
    int continued = 0;
    for (const GameState phase :
         {GS_BIDDING_CALL, GS_CARD_DISTRIBUTING_SECOND, START_TRICK_ROUND, GS_WAITING_USER_DECISION,
          GS_PARTICIPANT_PLAYING, GS_GAINER_TAKING_CARD, GS_TRICK_ROUND_COMPLETE}) {
        PlayUntil(phase);
        Save save = Save::From(app);
        // The range reaches one below zero and one past GS_SKIPING_ROUND, so numbers outside the
        // named states are tried too.
        for (int number = -1; number <= static_cast<int>(GS_SKIPING_ROUND) + 1; ++number) {
            SCOPED_TRACE(NameOf(phase) + " saved as " + std::to_string(number));
            Record altered = Game();
            altered.gameDataState = static_cast<GameState>(number);
            save.files["sendavo"] = engine::Serialize(altered);

            const std::unique_ptr<App> resumed = save.Resume(kGame);
            // The table's first game counts as 1, so a count of 2 means that the record was not
            // continued and a new game was started.
            const bool isNewGame = resumed->Profile().SendavoGamePlayCount() == 2;
            // A new game has to reach its auction, a continued one has to get through its round.
            const GameState goal = isNewGame ? GS_BIDDING_CALL : GS_WAITING_FOR_NEW_ROUND;
            const driver::Table resumedTable(*resumed);
            driver::User(*resumed, 1).PlayUntil([&] { return resumedTable.State() == goal; });
            resumedTable.RequireWholePack();
            continued += isNewGame ? 0 : 1;
        }
    }
    // Seven phases are tried, so more than 28 means that on average over four numbers for each
    // could be continued.
    EXPECT_GT(continued, 28) << "many a record fits more states than its own";
}

}  // namespace
}  // namespace com::ravik::cardgames::sendavo
