/*
 * Checks the rules of play directly on a game record, with no screen or waiting. TableWith builds
 * the record from written hands, with seat 0 as the user and seats 0 and 2 playing against 1 and
 * 3. PlayUpToUser lays the cards of the seats before the user, and the functions in steps then
 * change the record or answer from it. Most tests run a table of cases, each on a new record, so
 * one case cannot affect the next.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "sendavo/rules/table_words.h"
#include "sendavo/steps/dealing.h"
#include "sendavo/steps/offers.h"
#include "sendavo/steps/scoring.h"
#include "sendavo/steps/tricks.h"

// Hearts are trumps throughout.
namespace com::ravik::cardgames::sendavo {
namespace {

using Game = GameDataOffline;
constexpr bool kShown = true;
constexpr bool kHidden = false;

TEST(SendavoRules, SayWhatTheUserMayPlayAndWhenToAskForTheTrump) {
    // A question mark in a hand marks the face-down trump card. With "JS 9C AH?" on 8H it does not
    // count as a heart, so JS and 9C may be played and the user may ask. With "AH?" alone it is
    // the only card left and becomes playable.
    const struct {
        bool isShown;
        const char *hand, *trick, *playable;
        bool mayAsk;
    } kCases[]{
        {kHidden, "JS 7H 9C", "", "JS 7H 9C", false},
        {kHidden, "JS 7H 9C", "7C", "9C", false},
        {kHidden, "JS 7H", "7C 9H", "JS 7H", true},
        {kHidden, "JS 7H AH?", "", "JS 7H", false},
        {kHidden, "JS 7H AH?", "8H", "7H", false},
        {kHidden, "JS 9C AH?", "8H", "JS 9C", true},  // the face-down card does not follow
        {kHidden, "AH?", "8H", "AH", true},           // but is played last of all
        {kHidden, "AH", "8H", "AH", false},
        {kShown, "JS JH 8H", "7C 9H", "JS JH", false},  // no undertrumping
        {kShown, "8H 7H", "7C 9H", "8H 7H", false},     // unless there is nothing else
        {kShown, "JH 7H", "9H", "JH 7H", false},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(testing::Message() << each.hand << " on " << each.trick);
        const auto game = TableWith({each.hand});
        game->isTrumpShowed = each.isShown;
        game->isTrumpEnable = !each.mayAsk;  // As another seat's hand may have left it.
        PlayUpToUser(*game, each.trick);
        steps::BeginUserTurn(*game);
        EXPECT_EQ(PlayableNames(game->playerCards[0]), each.playable);
        EXPECT_EQ(steps::MayUserAskForTrump(*game), each.mayAsk);
    }
}

TEST(SendavoRules, ATrumpWinsOnlyIfItWasShownWhenItWasPlayed) {
    const auto game = TableWith({"JS 7H"});
    PlayUpToUser(*game, "9C JH AC");
    // Seats 1, 2 and 3 played 9C, JH and AC. The trump was hidden when JH fell, so JH does not
    // lead, and 9C beats AC because a nine ranks above an ace.
    EXPECT_EQ(game->getCurrentLeaderPlayer(), 1);
    steps::AskForTrump(*game);
    EXPECT_EQ(PlayableNames(game->playerCards[0]), "7H");
    steps::PlayUserCard(*game, 1);
    steps::CompareTrick(*game);
    EXPECT_EQ(game->firstPlayingPlayer, 0);
    // JH gives 3 points, 9C gives 2, AC gives 1 and 7H none. The clubs among them make the 3
    // checked below.
    EXPECT_EQ(game->topDownPoint, 6);
    EXPECT_EQ(game->getNoOfPointPlayedOfType(Card::CLUB), 3);
}

TEST(SendavoRules, ThePairMovesTheBidInItsHoldersFavour) {
    // The pair is with seat 2. It takes 4 off the bid of its own side, but never below 16, so 17
    // becomes 16 and 24 becomes 20. Against the other side it adds 4 with no upper limit at 28, so
    // 28 becomes 32.
    const struct {
        int bidder, bid, newBid;
    } kCases[]{{2, 16, 16}, {2, 17, 16}, {0, 20, 16}, {0, 24, 20}, {1, 16, 20}, {3, 28, 32}};
    for (const auto& each : kCases) {
        const auto game = TableWith({"", "", "KH QH"}, Card::HEART, each.bidder, each.bid);
        EXPECT_EQ(game->CheckPair(), 2);
        EXPECT_EQ(game->bidValue, each.newBid);
        EXPECT_EQ(game->bidExtraValue, each.newBid - each.bid);
    }
    // King and queen must be of trumps and in one hand: here the hearts are split between two
    // seats, and the spades are no trumps.
    EXPECT_EQ(TableWith({"KH", "KS QS", "QH"})->CheckPair(), kNoSeat);
}

TEST(SendavoRules, ARoundIsDecidedAtThesePointsAndNoSooner) {
    // The pack holds 28 points, so with the trump shown a bid of 22 fails once the defenders have
    // 28 - 22 + 1 = 7. While it is hidden, a pair may still lower the bid by 4, to no less than
    // 16: 22 counts as 18 and needs 11, while 18 and 20 count as 16 and need 13.
    const struct {
        bool isShown;
        int bid, bidders, defenders;
    } kCases[]{{kHidden, 18, 0, 13},
               {kHidden, 20, 0, 13},
               {kHidden, 22, 0, 11},
               {kShown, 22, 0, 7},
               {kShown, 18, 18, 0}};
    for (const auto& each : kCases) {
        const auto game = TableWith({"7S", "8S", "QS", "KS"}, Card::HEART, 1, each.bid);
        game->isTrumpShowed = each.isShown;
        const auto isDecided = [&](int lacking) {
            game->leftRightPoint = each.bidders - lacking;
            game->topDownPoint = each.defenders - lacking;
            return steps::IsRoundDecided(*game);
        };
        EXPECT_FALSE(isDecided(1)) << each.bid;
        EXPECT_TRUE(isDecided(0)) << each.bid;
        // With seat 2 out of cards the last trick is under way, and it is played to its end even
        // when the points would decide the round.
        game->playerCards[2].clear();
        EXPECT_FALSE(isDecided(0)) << "in the last trick";
    }
    const auto game = TableWith({"7S", "8S", "QS", "KS"});
    game->topDownPoint = 25;
    EXPECT_FALSE(steps::IsRoundDecided(*game)) << "a pair may yet raise the bid";
}

TEST(SendavoRules, ARoundMovesOnlyTheDeclarersScoreAndOnlyOnce) {
    const struct {
        int bidder, factor, ourPoints, ours, theirs;
        const char* message;
    } kCases[]{
        {2, 1, 18, 1, 0, "You Won The Round"},  {0, 2, 17, -2, 0, "You Lost The Round"},
        {1, 4, 10, 0, 4, "They Won The Round"}, {3, 1, 11, 0, -1, "They Lost The Round"},
        {1, 3, 0, 3, 0, "You Won Single Hand"},
    };
    for (const auto& each : kCases) {
        const auto game = TableWith({}, Card::HEART, each.bidder, 18);
        game->scoreFactor = each.factor;
        // In this row the bidder is seat 1, yet the 3 points go to the user's side, which has
        // taken no card points: a single hand replaces the contract that was bid.
        if (each.factor == kSingleHandFactor) steps::StartSingleHand(*game);
        game->topDownPoint = each.ourPoints;
        game->leftRightPoint = 28 - each.ourPoints;
        steps::ScoreRound(*game);
        // The repeated call must leave the scores as the first one set them.
        steps::ScoreRound(*game);
        EXPECT_EQ(std::pair(game->ScoreOf(0), game->ScoreOf(1)), std::pair(each.ours, each.theirs));
        EXPECT_EQ(steps::RoundMessage(*game), each.message);
    }
}

TEST(SendavoRules, ADealIsInvalidWhenItsTrumpsLieBadly) {
    // The face-down hand fails when its trumps carry no points, when the face-down card is its
    // only trump, or when neither opponent holds a trump. A trump with the partner does not help
    // in the third case, while 8H at seat 3 does in the fourth. The last hand has no face-down
    // card and passes.
    const std::pair<Hands, int> kCases[]{
        {{"KH 7H?", "8H"}, Game::NO_7TH_CARD_POINT},
        {{"JS AH?", "8H"}, Game::ONLY_ONE_7TH_CARD},
        {{"JH 7H?", "8S", "9H"}, Game::OPPONENT_NO_TRUMP_CARD},
        {{"JH 7H?", "", "", "8H"}, Game::NONE},
        {{"7H", "8H"}, Game::NONE},
    };
    for (const auto& [hands, kind] : kCases) {
        const auto game = TableWith(hands);
        EXPECT_EQ(steps::CheckTrumpValidity(*game), kind == Game::NONE) << hands[0];
        EXPECT_EQ(game->invalidDistributionType, kind) << hands[0];
    }
}

TEST(SendavoRules, TheOpponentsAreAsStrongAsTheUsersRecord) {
    // The level follows the share of games won: 2 of 6 gives level 2, 2 of 7 and 1 of 4 give level
    // 1, and 1 of 5 gives level 0. No games at all gives level 1.
    const struct {
        int wins, losses, level, right, left;
    } kCases[]{{2, 4, 2, 2, 2}, {2, 5, 1, 2, 1}, {1, 4, 0, 1, 1}, {1, 3, 1, 2, 1}, {0, 0, 1, 2, 1}};
    for (const auto& each : kCases) {
        const auto game = TableWith({});
        steps::SetGameLevel(*game, each.wins, each.losses);
        const auto strength = [&](int seat) { return game->PlayerAt(seat).PLAYER_TYPE; };
        EXPECT_EQ(std::tuple(game->gameLevel, strength(1), strength(2), strength(3)),
                  std::tuple(each.level, each.right, Player::STRONG_PLAYER, each.left));
    }
}

TEST(SendavoRules, TheShownTrumpProvesASeatThatIsVoidInItToHoldNone) {
    const auto game = TableWith({});
    game->PlayerAt(1).SetMayHold(Card::HEART, false);
    // Seen from seat 0, this call is about seat 1. While the trump is hidden, a seat known to be
    // void in hearts may still hold trumps, so the answer changes only once the trump is shown.
    EXPECT_TRUE(game->hasOpponent2TrumpCard(0));
    game->isTrumpShowed = true;
    EXPECT_TRUE(game->hasOpponent1TrumpCard(0));
    EXPECT_FALSE(game->hasOpponent2TrumpCard(0));
    EXPECT_TRUE(game->PlayerAt(1).hasTrump);  // asking changes nothing
}

TEST(SendavoRules, ATrickThatIsNotAsRecordedStopsADebugBuild) {
    if constexpr (!engine::kDebugBuild) GTEST_SKIP() << "checked in debug builds only";
    const auto game = TableWith({"9S"});
    PlayUpToUser(*game, "7S JS 8S");
    steps::PlayUserCard(*game, 0);
    steps::AdvanceTurn(*game);
    // Makes sure that the trick is sound before it is altered, so that the death below can only
    // come from the altered value.
    ASSERT_TRUE(game->IsTrickAsRecorded());
    // 8S is in the trick, but it is neither the card led, 7S, nor the best one, JS.
    game->leadPlayedValue = ValueOf("8S");
    EXPECT_DEATH(steps::CompareTrick(*game), "the trick's values are not those of its cards");
}

TEST(SendavoRules, NobodyRedoublesOnA7thCardWhoseSuitIsNotKnownYet) {
    const auto game = TableWith({"", "JH 9H AH TH"}, Card::HEART, 1, 18);
    // The same hand redoubles while hearts are known as trumps, so the later refusal comes from
    // the unknown suit and not from weak cards.
    EXPECT_TRUE(game->PlayerAt(1).giveRedouble(*game, 1));
    game->trumpType = Card::SEVENTH;
    game->is7thCardTrump = true;
    EXPECT_FALSE(game->PlayerAt(1).giveRedouble(*game, 1));
}

}  // namespace
}  // namespace com::ravik::cardgames::sendavo
