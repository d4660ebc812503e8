/*
 * Plays whole games of Vornel and Ostrane through the real app and checks timing, sounds, calls,
 * legal input, scores, counters and restarts. The simulated user acts for seat 0 while simulated
 * time runs frame by frame, and a hook after each frame lets a test watch the record without
 * disturbing play. Many tests set a field of the record or a switch of the controller right after
 * the start and then play on. Where the games differ, the expected value is chosen by IsVornel.
 */
#include <fmt/core.h>

#include <map>
#include <tuple>

#include "calling/flow/calling_table.h"
#include "engine/base/errors.h"

namespace calling_flow {
namespace {

using Play = CallingTable;
// The alias is also the suite name that the tests below use, and the two must match for the tests
// to run.
FOR_BOTH_GAMES(Play);

/// What the table is waiting out, or nothing when that is the user or the screen's deal.
std::string WaitIn(const GameData& game) {
    // A call by seat 0 counts as no wait, because its length is up to the user. Cards are told
    // apart by seat, since the seats take different times.
    switch (game.gameDataState) {
        case GS_BIDDING_CALL: return game.nextBidder == 0 ? "" : "computer's call";
        case GS_WAITING_PARTICIPANT_DECISION:
            return game.IsUserTurn() ? "before the user leads" : "before a computer leads";
        case GS_PARTICIPANT_PLAYING: return fmt::format("card of seat {}", game.nextPlayer);
        case GS_WAITING_FOR_TAKING_CARD: return "full trick";
        case GS_GAINER_TAKING_CARD: return "trick in flight";
        case GS_TRICK_ROUND_COMPLETE: return "after the last trick";
        case GS_WAITING_FOR_NEW_ROUND: return "between rounds";
        default: return "";
    }
}

TEST_P(Play, EveryWaitOfAGameTakesItsTime) {
    std::map<std::string, double> expected{
        {"computer's call", 0.8}, {"before a computer leads", 1}, {"card of seat 0", 2},
        {"card of seat 1", 1},    {"card of seat 2", 1},          {"card of seat 3", 0.95},
        {"full trick", 1.25},     {"trick in flight", 0.2},       {"after the last trick", 1},
        {"between rounds", 1},
    };
    // Vornel has no such wait. The comparison of sizes below would fail if one were measured.
    if (!IsVornel()) expected["before the user leads"] = 1;

    app.StartGame(ThisGame());
    std::map<std::string, std::vector<double>> measured;
    std::pair<std::string, int> step;
    double since = 0;
    app.afterFrame = [&] {
        // The bidder is part of the step because two computers may call in a row. The name of the
        // wait then stays the same, and without the bidder two waits of 0.8 would be measured as
        // one of 1.6.
        const std::pair present{WaitIn(Record()), Record().nextBidder};
        if (present == step) return;
        const double now = app.GetRuntime().GetClock().now;
        if (!step.first.empty()) measured[step.first].push_back(now - since);
        std::tie(step, since) = std::pair{present, now};
    };
    user.PlayToGameOver();
    // The hook refers to local variables of this test, so it is removed before they go out of
    // scope.
    app.afterFrame = nullptr;

    // Compared before the loop, because looking up a missing wait with [] would add it to the map.
    EXPECT_EQ(measured.size(), expected.size());
    for (const auto& [wait, seconds] : expected) {
        EXPECT_THAT(measured[wait], testing::Not(IsEmpty())) << wait;
        EXPECT_THAT(measured[wait], testing::Each(testing::DoubleNear(seconds, kSlack))) << wait;
    }
}

TEST_P(Play, ARoundSoundsEachCardAndTrickOnce) {
    app.StartGame(ThisGame());
    PlayToScores();
    // Four hands of 13 cards make 52 plays and 13 tricks.
    EXPECT_EQ(app.outside.audio.starts["sounds/playCard"], 52);
    EXPECT_EQ(app.outside.audio.starts["sounds/takeCard"], 13);
}

TEST_P(Play, CallsGoRoundFromTheDealerAndTheHintIsTheEstimate) {
    app.StartGame(ThisGame());
    PlayUntil(GS_BIDDING_CALL);
    // Vornel plays its first round without calls, so its first calling comes in round 2 with seat
    // 1 as dealer. Seats 2, 3, 0 and 1 then call in turn. In Ostrane seat 0 deals round 1 and
    // calls last.
    EXPECT_EQ(Record().roundCount, IsVornel() ? 2 : 1);
    EXPECT_EQ(Record().dealer, Record().roundCount - 1);
    EXPECT_EQ(Record().nextBidder, Record().dealer + 1);

    app.TapWhenReady("Hint");
    const int hint = Record().suggestedCall;
    EXPECT_GT(hint, 1);
    app.Tap("Call");
    EXPECT_EQ(Record().Call(0), hint);
    // The dealer calls last, and only a computer's call is followed by a wait.
    EXPECT_NEAR(SecondsUntil(GS_WAITING_PARTICIPANT_DECISION), IsVornel() ? 0.8 : 0, kSlack);
    EXPECT_EQ(Look(app).tricksOverCalls[0], fmt::format("0/{}", hint));
}

TEST_P(Play, OnlyAPlayableCardInTheUsersTurnIsTaken) {
    app.StartGame(ThisGame());
    user.PlayUntil([&] { return table.IsUserToPlay(); });
    app.Wait(1);
    const std::vector<int> hand = table.Hand(0);
    const std::vector<int> playable = table.PlayableCards();
    // Makes sure that the hand holds at least one forbidden card, as the loop below would
    // otherwise tap nothing.
    ASSERT_LT(playable.size(), hand.size());
    for (const int card : hand) {
        if (std::count(playable.begin(), playable.end(), card) == 0) table.TapCard(card);
    }
    // The hand has 13 cards, so index 13 is one past the end and must be ignored.
    Controller().CardInHanDropped(*table.View().userHandView, 13);
    EXPECT_EQ(table.Hand(0), hand);

    table.TapCard(playable.front());
    EXPECT_EQ(table.Trick().back(), playable.front());
    // The user's turn is over now, so dropping any of the 12 cards left must change nothing.
    for (int index = 0; index < 12; ++index) {
        Controller().CardInHanDropped(*table.View().userHandView, index);
    }
    EXPECT_EQ(table.Hand(0).size(), 12);
}

TEST_P(Play, TheLastScoresComeWithGameOverAndOneVibration) {
    StartShortGame();
    PlayUntil(GS_RESULT_SHOWING);
    EXPECT_NEAR(app.SecondsUntil([&] { return app.outside.device.vibrations > 0; }),
                IsVornel() ? 1.1 : 1.25, kSlack);
    // Long enough for a second vibration to come, and for the button to play again if it appeared
    // while the scores are still open.
    app.Wait(10);
    EXPECT_THAT(DescribePicture(app), testing::Contains(testing::StartsWith("\"Game Over\"")));
    const std::array titles{"Winner", "RunnerUp", "Third", "Fourth"};
    EXPECT_EQ(Look(app).scoreTable.front(), titles.at(Record().GetFinalScoreRank(0)));
    EXPECT_EQ(app.outside.device.vibrations, 1);
    EXPECT_FALSE(app.IsShown("Play Again"));
}

TEST_P(Play, GamesAreCountedAndTheWinnerDealsTheNext) {
    app.StartGame(ThisGame());
    EXPECT_TRUE(Session().isOfflineVisited);
    int games = 0;
    const struct {
        int winner;
        const char* notice;
    } kGames[] = {{2, "Top wins"}, {0, "You win"}};
    for (const auto& [winner, notice] : kGames) {
        EXPECT_EQ(app.Profile().VornelGamePlayCount(), ++games);
        // One round and a lead of 50 settle the winner in advance, whatever cards are dealt.
        Record().gameLength = 1;
        Record().finalScores.at(winner) = 50;
        user.PlayToGameOver();
        EXPECT_TRUE(table.View().seatViews.at(winner)->winEffectParticle->IsPlaying());
        EXPECT_THAT(DescribePicture(app), testing::Contains(testing::HasSubstr(notice)));

        app.TapWhenReady("Play Again");
        EXPECT_FALSE(app.IsShown("Play Again"));
        EXPECT_EQ(Record().dealer, winner);
        EXPECT_EQ(Look(app).dealerChip, winner);
        EXPECT_EQ(Record().roundCount, 1);
        EXPECT_THAT(Record().finalScores, testing::Each(0));
        EXPECT_THAT(Look(app).scoreTable, testing::ElementsAre("Score", testing::_));
    }
    // The first game goes to seat 2 and the second to the user, which makes one win. The loss is
    // counted in Vornel but not in Ostrane.
    EXPECT_EQ(app.Profile().VornelGameWinCount(), 1);
    EXPECT_EQ(app.Profile().VornelGameLossCount(), IsVornel() ? 1 : 0);
    // The second "Play Again" has already begun a third game, so three are played but two
    // completed.
    EXPECT_EQ(Session().OflinePlayed, 3);
    EXPECT_EQ(Session().offlineGameCompleted, 2);
    EXPECT_EQ(Session().OfflineWin, 1);
}

TEST_P(Play, ANewGameInAnyPhaseLeavesNothingOfTheOldOne) {
    app.StartGame(ThisGame());
    // Checked after every frame, so a card lost or doubled during a restart is caught at once.
    app.afterFrame = [&] { table.RequireWholePack(); };
    for (const GameState phase : {GS_CARD_DISTRIBUTING, GS_PARTICIPANT_PLAYING, GS_BIDDING_CALL,
                                  GS_GAINER_TAKING_CARD, GS_WAITING_FOR_NEW_ROUND}) {
        PlayUntil(phase);
        app.Step(5);
        Controller().OnClickNewGame();
        // The new deal has to run its full length. A timer left over from the old game would end
        // it sooner.
        EXPECT_GT(app.SecondsUntil([&] { return table.State() != GS_CARD_DISTRIBUTING; }), 3.2);
        EXPECT_EQ(Record().roundCount, 1);
        EXPECT_EQ(Record().trickRoundCount, 0);
        EXPECT_EQ(Look(app).hands[0], table.Hand(0));
    }
    app.afterFrame = nullptr;
}

TEST_P(Play, TheAutomaticSwitchesPlayForTheUser) {
    app.OpenTable(ThisGame());
    // Both are set before the new game starts, so that no call or card waits for a user.
    Controller().isUserAutoBid = Controller().isUserAutoPlay = true;
    app.TapWhenReady("New Game");
    // In Vornel this button first appears after the last round, in Ostrane after the first, which
    // is why the game is over in one and not in the other. The limit is an hour of simulated time.
    ASSERT_TRUE(app.WaitUntil([&] { return app.IsShown("Close score"); }, 3600));
    // Only Vornel also skips the score table between rounds.
    EXPECT_EQ(Record().IsGameOver(), IsVornel());
}

TEST_P(Play, ATrickThatIsNotCollectedStays) {
    app.StartGame(ThisGame());
    Controller().isAutoCollectTricks = false;
    PlayUntil(GS_WAITING_TO_COMPARE);
    // Far longer than any wait of normal play, so the trick is not merely late.
    app.Wait(10);
    EXPECT_EQ(table.Trick().size(), 4);
    EXPECT_THROW(Controller().CollectTricks(), engine::NotImplementedError);
}

TEST_P(Play, OnlyOstraneCanHurryATrickAndItCountsOnce) {
    app.StartGame(ThisGame());
    for (const GameState phase : {GS_WAITING_FOR_TAKING_CARD, GS_GAINER_TAKING_CARD}) {
        PlayUntil(phase);
        const int tricks = Record().trickRoundCount;
        Controller().SkipForward();
        // In Ostrane the trick counts at once, while Vornel ignores the request.
        EXPECT_EQ(Record().trickRoundCount, tricks + (IsVornel() ? 0 : 1));
        // Two seconds cover both remaining waits, 1.25 and 0.2, so a timer that still ran after
        // the skip would count the trick twice. They are too short for four more cards to complete
        // another.
        app.Wait(2);
        EXPECT_EQ(Record().trickRoundCount, tricks + 1);
    }
}

TEST_P(Play, WithoutTheSoundManagerTheTableGoesBackToTheLobby) {
    engine::GameObject& sounds = app.GetRuntime().FindObjectOfType<SoundController>()->Object();
    // The search for the sound manager then finds nothing. The object itself lives on across
    // scenes, so the reference stays usable for switching it on again.
    sounds.SetActive(false);
    app.GetRuntime().LoadScene(std::string(TitleOf(ThisGame())));
    ASSERT_TRUE(app.WaitUntil([&] { return !app.log.errors.empty(); }, 1));
    // The lobby cannot do without it either.
    sounds.SetActive(true);
    app.Step(2);
    EXPECT_TRUE(app.IsInLobby());
    EXPECT_TRUE(Session().isOfflineVisited);
    EXPECT_FALSE(HasFile());
    // Takes the expected error out of the log, which TearDown requires to be empty.
    EXPECT_THAT(std::exchange(app.log.errors, {}),
                testing::ElementsAre("Unable to find SoundController"));
}

}  // namespace
}  // namespace calling_flow
