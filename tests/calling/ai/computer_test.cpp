/*
 * Pins down what the computer players of Vornel and Ostrane call and play, first by tables of
 * fixed hands and then by many random rounds. The tables give an expected answer for each game
 * side by side, since the two often differ. The random rounds check rules instead of exact
 * choices: the card is legal, the top card of the trick is kept and the scored record is valid.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calling/rules/dealing.h"
#include "calling/rules/table_words.h"
#include "engine/base/log.h"
#include "ostrane/ai/computer.h"
#include "vornel/ai/computer.h"

namespace com::ravik::cardgames::calling {
namespace {

TEST(CallingComputer, Estimates) {
    // The numbers are the calls for the same hand in each game. They are estimates, not counts of
    // sure tricks: the last row holds all thirteen spades and still expects just 7 and 6.
    const struct {
        const char* hand;
        int vornel, ostrane;
    } kCases[]{
        {"2H 3H 4H 2C 3C 4C 2D 3D 4D 2S 3S 4S 5S", 2, 1},
        {"2H KH AH 2C KC AC 2D KD AD 2S 3S 4S 5S", 5, 6},
        {"KH AH 2C 3C 4C 2D 3D 2S 3S JS QS KS AS", 8, 6},
        {"6H 2C 3C 4C 5C 2D 3D 4D 2S 3S 4S KS AS", 4, 4},
        {"KH 2C 3C 4C 5C 2D 3D 4D 5D 2S 3S 4S 5S", 2, 2},
        {"2C 3C 4C 5C AC 2D 3D 4D 5D AD 2S KS AS", 4, 4},  // the spades are needed as honours
        {"2H 3H 4H KH AH 2C 3C AC 2D AD 2S 3S QS", 5, 4},  // the long hearts will be ruffed
        {"2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AS", 7, 6},
    };
    for (const auto& [hand, vornel, ostrane] : kCases) {
        EXPECT_EQ(vornel::ai::Computer::Bid(HandOfCards(hand)), vornel) << hand;
        EXPECT_EQ(ostrane::ai::Computer::Bid(HandOfCards(hand)), ostrane) << hand;
    }
}

// One situation: the hand to play from, the cards already in the trick, the cards gone in earlier
// tricks, and the expected choice of each game.
struct Play {
    const char *hand, *trick, *gone, *vornel, *ostrane;
};

// OnTurn sets up the situation separately for each game, so the card played for Vornel cannot
// influence Ostrane's answer. The trace names the row when a check fails.
void ExpectPlays(std::initializer_list<Play> plays) {
    for (const auto& [hand, trick, gone, vornel, ostrane] : plays) {
        SCOPED_TRACE(testing::Message() << hand << " on " << trick << " after " << gone);
        EXPECT_EQ(Names({OnTurn("vornel", hand, trick, gone)->PlayAsComputer()}), vornel);
        EXPECT_EQ(Names({OnTurn("ostrane", hand, trick, gone)->PlayAsComputer()}), ostrane);
    }
}

// The cards already gone can change the lead. From AH JS KS, the KS is led once AS and QS are
// gone, but AH is led while QS is still out.
TEST(CallingComputer, Leads) {
    ExpectPlays({
        {"AH KS AS", "", "", "AS", "AS"},
        {"AH JS KS", "", "AS QS", "KS", "KS"},
        {"AH JS KS", "", "AS", "AH", "AH"},
        {"2H 9S TS", "", "JS QS KS AS", "TS", "TS"},
        {"QH KC AD", "", "KH AH AC", "AD", "AD"},
        {"QH KC 2D", "", "KH AH AC", "KC", "KC"},
        {"2H 3H 5C 4D", "", "", "5C", "5C"},
        {"4S 9S KS", "", "", "9S", "4S"},
        {"KS", "", "", "KS", "KS"},
        {"2S QS", "", "KS AS", "QS", "QS"},
        {"2S 3S", "", "4S 5S 6S 7S 8S 9S TS JS QS KS AS", "2S", "2S"},
    });
}

// The seat changes the choice: from 5H QH AH on 7H, the second seat plays the ace, while the third
// seat, after a 2H, makes do with the queen. Once 2S has trumped 7C no club can win, so 2C is
// dropped from 2C 8C TC KC. Without the 2S, Ostrane plays TC there.
TEST(CallingComputer, SecondAndThirdSeat) {
    ExpectPlays({
        {"5H QH AH", "7H", "", "AH", "AH"},
        {"5H QH AH", "7H 2H", "", "QH", "QH"},
        {"5H QH AH", "7H KH", "", "AH", "AH"},
        {"2D 3D 4D 5D QD AD", "7D 6D", "", "AD", "AD"},
        {"2H 9H JH KH", "7H", "", "JH", "JH"},
        {"2H 9H JH KH", "AH", "", "2H", "2H"},
        {"2C 8C TC KC", "7C", "", "2C", "TC"},
        {"2C 8C TC KC", "7C 2S", "", "2C", "2C"},
        {"2C 8C KC", "7C", "", "2C", "8C"},
        {"2S 9S TS KS", "8S", "", "TS", "TS"},
        {"3S KS", "QS", "", "3S", "KS"},
        {"3S JS KS", "QS", "", "3S", "KS"},  // Ostrane must head the trick
        {"2C 3S 9S JS", "2H 8S", "", "9S", "9S"},
        {"2C 3C 4D 3S", "2H 8S", "", "4D", "4D"},
        {"2H 3H 4D", "2C", "", "2H", "4D"},
        {"3S 4S", "2H 8S", "", "3S", "3S"},
    });
}

// In the last two rows the player has neither the suit led nor a spade and can only discard. The
// games choose differently: from 2C 3C 4D, Vornel throws 2C and Ostrane 4D.
TEST(CallingComputer, FourthSeat) {
    ExpectPlays({
        {"2H KH AH", "QH AS 3H", "", "KH", "KH"},
        {"2H 4H 5H 2C 3C", "2D 3D 4D", "", "2C", "2H"},
        {"2C 3C 4D", "2H 3H 4H", "", "2C", "4D"},
    });
}

// Plays a dealt round to its end, all seats by computer, then scores and validates it. The
// assertions are fatal, but they leave only this function, so the caller has to look at HasFailure
// itself.
void PlayCheckedRound(BareGame& table) {
    GameData& game = table.Record();
    while (!game.AreAllTricksPlayed()) {
        // The legal cards are worked out before the computer plays, because the play changes the
        // hand and the trick that MayPlay judges by.
        std::vector<int> legal = game.HandOf(game.nextPlayer).Cards();
        std::erase_if(legal, [&](int card) { return !game.MayPlay(game.nextPlayer, card); });
        // Within a trick, the value in play must not fall from one card to the next. The first
        // card of a trick has nothing to compare with, so its bound is 0.
        const int top = game.trickCompleteCount > 0 ? game.play : 0;
        ASSERT_THAT(legal, testing::Contains(table.PlayAsComputer()));
        ASSERT_GE(game.play, top) << "the trick's top card is forgotten";
        table.FinishTurn();
    }
    // The round is scored before the state says that results are showing, so that Validate sees a
    // record whose scores and state agree.
    game.ScoreRound();
    game.gameDataState = core::GameState::GS_RESULT_SHOWING;
    ASSERT_NO_THROW(game.Validate());
}

class CallingRounds : public testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(CallingRounds, EveryComputerCardIsLegalAndNoCardIsLost) {
    const auto& [name, seed] = GetParam();
    engine::SeededRandom random(seed);
    const auto table = BareGame::Create(name);
    for (int round = 0; round < 500 && !HasFailure(); ++round) {
        // Games end well within 500 rounds, so a finished one is reset and the same table carries
        // on.
        if (table->Record().IsGameOver()) table->Record().ResetValueForNewGame();
        StartRound(*table, random);
        ASSERT_TRUE(IsDistributionValid(table->Record(), 1));
        PlayCheckedRound(*table);
    }
}

// Two games times the seeds 0 to 3 make eight tests, each repeatable through its seed.
INSTANTIATE_TEST_SUITE_P(Seeded, CallingRounds,
                         testing::Combine(testing::Values("vornel", "ostrane"),
                                          testing::Range(0, 4)));

TEST(CallingComputer, OstraneExplainsItselfOnlyWhenAsked) {
    // Declared before the listener, which writes into it and so must be destroyed first.
    std::vector<std::string> lines;
    const engine::LogListener log(
        [&](engine::LogType, std::string_view line) { lines.emplace_back(line); });
    OnTurn("ostrane", "3S 4S", "2H 8S")->PlayAsComputer();
    EXPECT_THAT(lines, testing::IsEmpty());

    ostrane::ai::Computer::isPrintLog = true;
    OnTurn("ostrane", "3S 4S", "2H 8S")->PlayAsComputer();
    // The switch is static and would stay on for later tests, so it is turned off before the lines
    // are checked.
    ostrane::ai::Computer::isPrintLog = false;
    EXPECT_THAT(lines,
                testing::IsSupersetOf({"trump 46", "Cards - 3 spades, 4 spades",
                                       "Play Type is Heart", "Coud not find suitable card"}));
}

}  // namespace
}  // namespace com::ravik::cardgames::calling
