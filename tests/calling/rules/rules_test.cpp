/*
 * Checks the rules of play and scoring on tables set up by hand, mostly as tables of cases with
 * one expected result for each game. OnTurn gives a table with the user to play to a given trick,
 * and BareGame a record whose rounds, calls and totals can be set directly. The last test deals a
 * round from a deck that is a card short.
 */
#include <gtest/gtest.h>

#include "calling/rules/dealing.h"
#include "calling/rules/table_words.h"
#include "engine/base/log.h"

namespace com::ravik::cardgames::calling {
namespace {

// Gives the names of the playable cards in the order of the hand, so the expected texts must keep
// that order too.
std::string Playable(const char* game, const char* hand, const char* trick) {
    const auto table = OnTurn(game, hand, trick);
    table->Record().MarkPlayableCards();
    std::vector<int> playable;
    for (const core::HandCard card : table->Record().ReadHand(0)) {
        if (card.isPlayable) playable.push_back(card.rawValue);
    }
    return Names(playable);
}

TEST(CallingRules, WhichCardsMayBePlayed) {
    // The trick is written in order of play, the led card first. On "9H" the hand "5H QH 4S" must
    // follow suit in both games, but in Ostrane only QH will do, because it beats the nine.
    const struct {
        const char *hand, *trick, *vornel, *ostrane;
    } kCases[]{
        {"5H 2C 4S", "", "5H 2C 4S", "5H 2C 4S"},
        {"5H QH 4S", "9H", "5H QH", "QH"},        // only Ostrane must head the trick
        {"5H QH 4S", "9H 2S", "5H QH", "5H QH"},  // and not once it is ruffed
        {"5H 6H 4S", "2H 9H", "5H 6H", "5H 6H"},  // nor when it cannot
        {"6H 4S", "9C", "4S", "4S"},              // must ruff
        {"6H 4S QS", "9C TS", "QS", "QS"},        // must overruff
        {"6H 4S", "9C KS", "6H 4S", "6H 4S"},     // cannot, so anything goes
        {"6H 4S QS", "TS", "4S QS", "QS"},        // spades are led
        {"6H 2D", "TS", "6H 2D", "6H 2D"},
    };
    for (const auto& [hand, trick, vornel, ostrane] : kCases) {
        SCOPED_TRACE(testing::Message() << hand << " on " << trick);
        EXPECT_EQ(Playable("vornel", hand, trick), vornel);
        EXPECT_EQ(Playable("ostrane", hand, trick), ostrane);
    }
}

TEST(CallingRules, TheHighestSpadeOrElseTheHighestOfTheLedSuitTakesTheTrick) {
    // The user, seat 0, plays last, so the three cards on the table belong to seats 1, 2 and 3. In
    // "AH 9S 2C" with 3S added, the highest spade is the second card, and seat 2 wins.
    const struct {
        const char *trick, *usersCard;
        int winner;
    } kCases[]{{"2H AD AC", "KD", 1},
               {"2H 9H 3H", "TH", 0},
               {"AH 2S 3S", "KH", 3},
               {"AH 9S 2C", "3S", 2},
               {"5S AH 4S", "2S", 1}};
    for (const auto& [trick, usersCard, winner] : kCases) {
        const auto table = OnTurn("vornel", usersCard, trick);
        GameData& game = table->Record();
        // The hand holds a single card, so index 0 is the user's card of the case.
        game.PlayCardAt(0);
        table->FinishTurn();
        // The winner has gained one trick and also leads the next.
        EXPECT_EQ(std::tuple(game.GetLastTrickWinner(), game.nextPlayer, game.Gain(winner)),
                  std::tuple(winner, winner, 1))
            << trick;
    }
}

TEST(CallingRules, ATrickThatIsNotAsRecordedStopsADebugBuild) {
    if constexpr (!engine::kDebugBuild) GTEST_SKIP() << "checked in debug builds only";
    const auto table = OnTurn("ostrane", "KD", "2H AD AC");
    GameData& game = table->Record();
    game.PlayCardAt(0);
    ASSERT_TRUE(game.IsTrickAsRecorded());
    // Hearts were led, so the ace of diamonds cannot be the top card, and the recorded value no
    // longer agrees with the trick.
    game.play = Cards("AD").front();
    EXPECT_DEATH(table->FinishTurn(), "the trick's values are not those of its cards");
}

TEST(CallingRules, RoundScores) {
    // In these cases Vornel scores the first round by the tricks taken, whatever was called: none
    // give 0, and 9 on a call of 8 give 9. Later a call that is met scores itself and one that is
    // missed its negative. Ostrane adds 0.1 for each extra trick, so 5 on a call of 3 give 3 + 0.2
    // = 3.2. A call of 8 that is met scores 13 in the second round.
    const struct {
        int round, call, tricks;
        float vornel, ostrane;
    } kCases[]{{1, 3, 0, 0, -3},  {1, 1, 8, 13, 1.7F}, {1, 8, 9, 9, 13},
               {2, 5, 4, -5, -5}, {2, 3, 5, 3, 3.2F},  {2, 8, 10, 13, 13},
               {2, 8, 7, -8, -8}, {2, 9, 9, 9, 9},     {2, 1, 13, 1, 2.2F}};
    for (const auto& each : kCases) {
        for (const auto& [name, score] :
             {std::pair{"vornel", each.vornel}, std::pair{"ostrane", each.ostrane}}) {
            const auto table = BareGame::Create(name);
            GameData& game = table->Record();
            game.roundCount = each.round;
            game.Call(2) = each.call;
            game.Gain(2) = each.tricks;
            EXPECT_FLOAT_EQ(game.GetScore(2), score)
                << name << ": " << each.tricks << " tricks on a call of " << each.call;
            // Seat 4 is beyond the four seats and scores 0.
            EXPECT_EQ(game.GetScore(4), 0);
        }
    }
}

TEST(CallingRules, VornelEndsAtATotalAndOstraneAfterItsRounds) {
    const auto isOver = [](const char* name, int round, float total) {
        const auto table = BareGame::Create(name);
        table->Record().roundCount = round;
        // The tested total belongs to seat 2; the 28 of seat 0 is not enough to end Vornel, which
        // takes 30.
        table->Record().finalScores = {28, 0, total, -5};
        return table->Record().IsGameOver();
    };
    EXPECT_FALSE(isOver("vornel", 9, 29));
    EXPECT_TRUE(isOver("vornel", 3, 30));
    EXPECT_FALSE(isOver("ostrane", 4, 50));
    EXPECT_TRUE(isOver("ostrane", 5, 0));
}

TEST(CallingRules, TotalsThatShowAlikeShareAPlaceAndTheLowerSeatWins) {
    const auto table = BareGame::Create("ostrane");
    GameData& game = table->Record();
    // Shown to one decimal, seats 1 and 3 both have 11.3 and share the win, although seat 3's
    // float is slightly larger. Seat 0 with 11.2 is next.
    game.finalScores = {11.2F, 11.299999F, -4, 11.300001F};
    EXPECT_EQ(game.GetGameWinner(), 1);
    EXPECT_EQ(game.GetGameWinners(), (std::vector{1, 3}));
    EXPECT_EQ(game.GetFinalScoreRank(0), 2);
    EXPECT_EQ(game.GetRunnerUp(), 0);
    EXPECT_EQ(game.GetSeatWithLowestFinalScore(), 2);
    // Rounding serves the comparison only; the stored total stays exact.
    EXPECT_EQ(game.GetFinalScore(1), 11.299999F);
}

TEST(CallingRules, ADeckOfTheWrongSizeIsReplacedBeforeTheDeal) {
    engine::SeededRandom random(1);
    for (const char* name : {"vornel", "ostrane"}) {
        const auto table = BareGame::Create(name);
        // Leaves 51 cards, from which four equal hands cannot be dealt.
        table->Record().GetDeck().DealFirstCard();
        StartRound(*table, random);
        EXPECT_TRUE(IsDistributionValid(table->Record(), 1));
        EXPECT_NO_THROW(table->Record().Validate());
    }
}

}  // namespace
}  // namespace com::ravik::cardgames::calling
