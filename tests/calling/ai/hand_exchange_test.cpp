/*
 * Checks how hands are swapped between seats before play, to make a game harder or easier for the
 * user in seat 0. One test maps the user's record to a level. The other sets totals and hands,
 * lets ControlGameLevel rearrange the hands in place and reads back who holds the strong ones.
 */
#include "vornel/ai/hand_exchange.h"

#include <gtest/gtest.h>

#include "calling/rules/table_words.h"

namespace com::ravik::cardgames::vornel {
namespace {

// With the first number at 1, raising the second from 2 to 3 lowers the level from medium to easy.
// A user with no record at all gets the hard level.
TEST(VornelExchange, TheLevelFollowsTheUsersRecord) {
    EXPECT_EQ(LevelFor(0, 0), GAME_LEVEL_HARD);
    EXPECT_EQ(LevelFor(0, 1), GAME_LEVEL_EASY);
    EXPECT_EQ(LevelFor(1, 2), GAME_LEVEL_MEDIUM);
    EXPECT_EQ(LevelFor(1, 3), GAME_LEVEL_EASY);
}

TEST(VornelExchange, WhoGetsTheBestHand) {
    // A strong hand (S) calls 4 and a weak one (w) calls 2.
    const struct {
        // Totals and letters go by seat. In the second row "SwwS" becomes "SSww": the strong hand
        // of seat 3 goes to seat 1, which has the lowest total, 9.
        ExchangeLevel level;
        std::vector<float> totals;
        std::string dealt, after;
    } kCases[]{
        {GAME_LEVEL_HARD, {0, -9, -9, -9}, "Swww", "Swww"},
        {GAME_LEVEL_HARD, {14, 9, 12, 12}, "SwwS", "SSww"},
        {GAME_LEVEL_HARD, {15, 8, 12, 12}, "SwwS", "SwwS"},
        {GAME_LEVEL_HARD, {22, 14, 14, 20}, "SwSS", "SSwS"},
        {GAME_LEVEL_HARD, {23, 12, 20, 16}, "Swww", "Swww"},
        {GAME_LEVEL_HARD, {23, 20, 11, 16}, "SSwS", "SwSS"},
        {GAME_LEVEL_HARD, {23, 20, 11, 16}, "wSSw", "wSSw"},
        {GAME_LEVEL_MEDIUM, {10, 14, 12, 12}, "wSwS", "SSww"},
        {GAME_LEVEL_MEDIUM, {20, 20, 20, 14}, "SSww", "SwwS"},
        {GAME_LEVEL_MEDIUM, {25, 20, 20, 16}, "SSww", "SSww"},
        {GAME_LEVEL_EASY, {5, 6, 6, 1}, "wSwS", "SwwS"},
        {GAME_LEVEL_EASY, {5, 6, 6, 6}, "wSSw", "SSww"},
        {GAME_LEVEL_EASY, {9, 9, 10, 2}, "Swww", "wwwS"},
        {GAME_LEVEL_EASY, {4, 0, 0, -4}, "Swww", "Swww"},  // the user's estimate is the top total
    };
    for (const auto& [level, totals, dealt, after] : kCases) {
        const auto table = calling::BareGame::Create("vornel");
        calling::GameData& game = table->Record();
        game.finalScores = totals;
        for (int seat = 0; seat < game.seatCount; ++seat) {
            game.playerCards[seat] =
                calling::HandOfCards(dealt[seat] == 'S' ? "AH AC AD AS" : "2H");
        }
        ControlGameLevel(game, level);
        std::string hands;
        // A strong hand has four cards and a weak one has one, so the size is enough to tell them
        // apart.
        for (const auto& hand : game.playerCards) hands += hand.size() > 1 ? 'S' : 'w';
        EXPECT_EQ(hands, after) << testing::PrintToString(totals);
    }
}

}  // namespace
}  // namespace com::ravik::cardgames::vornel
