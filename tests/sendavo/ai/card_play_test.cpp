#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/recorded_log.h"
#include "fakes/scripted_random.h"
#include "sendavo/ai/play/terms/seat_picture.h"
#include "sendavo/rules/table_words.h"
#include "sendavo/steps/offers.h"
#include "sendavo/steps/tricks.h"
#include "sendavo_soak/random_rounds.h"

// Hearts are trumps throughout, and the seat that decides is seat 0.
namespace com::ravik::cardgames::sendavo {
namespace {

constexpr int kMe = 0, kNextSeat = 1, kPartner = 2, kSeatBefore = 3;

struct Position {
    std::string_view hand, trick, gone;
    int bidder = kNextSeat;
    int trumpRounds = 0;  // completed tricks that were led in trumps
    bool isShown = false;
    int strength = Player::STRONG_PLAYER;
    std::deque<fakes::Draw> draws;
};

std::shared_ptr<GameDataOffline> TableAt(const Position& position) {
    auto game = TableWith({position.hand, "", "", ""}, Card::HEART, position.bidder);
    game->isTrumpShowed = game->trumpWasShowed = position.isShown;
    game->PlayerAt(kMe).PLAYER_TYPE = position.strength;
    for (const CardPtr& card : CardsNamed(position.gone)) game->playedCard[card->rawValue] = 1;
    game->heartPlayTypeTime = position.trumpRounds;
    PlayUpToUser(*game, position.trick);
    return game;
}

/// The card of the seat on turn, which must use up exactly these draws.
std::string PlayOn(GameDataOffline& game, std::deque<fakes::Draw> draws = {}) {
    fakes::ScriptedRandom random;
    random.draws = std::move(draws);
    steps::ChooseComputerCard(game, random);
    EXPECT_THAT(random.draws, testing::IsEmpty());
    std::string card = Names({steps::PutChosenCardOnTable(game)});
    steps::AdvanceTurn(game);
    return card;
}

TEST(SendavoCardPlay, EachPositionFindsItsStrategy) {
    const struct {
        Position position;
        std::string_view card, trace;
    } cases[] = {
        // A defender cashes its first jack; the bidder clears the trumps for its jacks first.
        {{"JS 7S 8H JC 8C 7D"}, "JS", "1 >> playJack >> 0"},
        {{.hand = "JS 7S 8H 7H JC 7D", .bidder = kMe}, "7H", "1 >> playTrumpSuitFirst >> 3"},
        // The draw says where the search for the cheapest card starts.
        {{.hand = "8S TC 8D 7D", .bidder = kPartner, .draws = {{0, 4, 0}}},
         "7D",
         "1 >> minPointCard >> 3"},
        {{.hand = "8S TC 8D 7D", .bidder = kPartner, .draws = {{0, 4, 1}}},
         "8S",
         "1 >> minPointCard >> 0"},
        // A rich trick is ruffed, with the ace that the jack would catch later.
        {{"AH TH KH 8C 7C", "JS"}, "AH", "2 >> findTrumpCard >> 0"},
        // An empty trick is not worth the nine's only guard.
        {{.hand = "9H 7H KC QC 8C", .trick = "7S", .isShown = true, .draws = {{0, 4, 0}}},
         "8C",
         "2 >> minPointCard >> 4"},
        {{"AS 8S 8C 7D", "JS 7S"}, "AS", "3 >> playTopSuitPointIfPartnerWillGainer >> 0"},
        {{.hand = "AH QH 8H 7D", .trick = "JH 7H", .isShown = true},
         "8H",
         "3 >> giveLeadToPartner >> 2"},
        {{"JS 9S 8C 7D", "7S 8S QS"}, "JS", "4 >> takeLeadBySuit4thTime >> 0"},
        {{.hand = "7C AD", .trick = "7S JS 8S", .isShown = true},
         "AD",
         "4 >> playForLast2Card >> 1"},
        // Only a strong player counts the last three tricks.
        {{.hand = "8C 7C AD", .trick = "7S JS 8S", .isShown = true},
         "AD",
         "4 >> playForLast3Card >> 2"},
        {{.hand = "8C 7C AD",
          .trick = "7S JS 8S",
          .isShown = true,
          .strength = Player::NORMAL_PLAYER,
          .draws = {{0, 4, 0}}},
         "7C",
         "4 >> minPointCard >> 1"},
        // The bidder's only master trump is the face-down jack, and it keeps the king and queen
        // for their pair: with no trump to lead, it cashes a side jack.
        {{.hand = "JS 8S JH? KH QH JC 8D", .bidder = kMe}, "JS", "1 >> playJack >> 0"},
        {{.hand = "JS 8S JH? KH QH JC 8D", .gone = "9H 8H 7H", .bidder = kMe, .trumpRounds = 1},
         "JS",
         "1 >> playJack >> 0"},
        // Nor does it overtake its partner's master trump, or waste a trump under the best one:
        // it follows with its queen as it would with any small card.
        {{.hand = "AS KH QH 8H?", .trick = "7H QS", .gone = "JH 9H AH TH", .bidder = kMe},
         "QH",
         "3 >> findASmallSuit >> 2"},
        {{.hand = "AS KH QH 8H?", .trick = "JH", .bidder = kMe}, "QH", "2 >> findASmallSuit >> 2"},
        {{.hand = "AS KH QH 8H?", .trick = "7H", .bidder = kMe}, "QH", "2 >> findASmallSuit >> 2"},
        // A strategy that wants the face-down nine is overruled.
        {{.hand = "8S 7S 9H? QD 8D 7D", .trick = "JC 7C", .gone = "9S AS", .bidder = kMe},
         "8S",
         "3 >> playTopPointIfPartnerWillGainer >> 2"},
    };
    for (const auto& [position, card, trace] : cases) {
        SCOPED_TRACE(position.hand);
        const auto game = TableAt(position);
        game->PlayerAt(kMe).isPrintReturnFunc = true;
        const fakes::RecordedLog log;
        EXPECT_EQ(PlayOn(*game, position.draws), card);
        EXPECT_THAT(log.lines, testing::Contains(trace));
    }
}

TEST(SendavoCardPlay, TheFaceDownCardWaitsUntilItIsTheLast) {
    const auto early = TableAt({.hand = "8S JH?", .trick = "7H", .bidder = kMe});
    EXPECT_EQ(PlayOn(*early), "8S");
    EXPECT_FALSE(early->isTrumpShowed);

    const auto last = TableAt({.hand = "JH?", .trick = "7S", .bidder = kMe});
    EXPECT_EQ(PlayOn(*last), "JH");
    EXPECT_TRUE(last->isTrumpShowed);
}

TEST(SendavoCardPlay, AskingForTheTrumpInVainTellsTheTable) {
    const auto game = TableAt({"KC 8C 7C 8D", "JS"});
    EXPECT_EQ(PlayOn(*game, {{0, 4, 0}}), "8D");
    EXPECT_TRUE(game->isTrumpShowed);
    EXPECT_FALSE(game->hasPartnerTrumpCard(kPartner));
    EXPECT_FALSE(game->hasPartnerThisTypeCard(kPartner, Card::SPADE));
}

// The record is only read while a seat decides; what the decision reveals lives in its choice.
TEST(SendavoDecision, ShowingTheTrumpMovesTheBidAndTurnsUpThe7thCardForTheRestOfTheDecision) {
    const auto game = TableWith({"8S KH QH 9H?", "", "", ""}, Card::HEART, kMe, 20);
    fakes::ScriptedRandom random;
    CardChoice choice{*game};
    const play::SeatPicture me{*game, choice, game->PlayerAt(kMe), kMe, random};
    game->possibleTrumpType = Card::CLUB;
    choice.guess.suit = Card::CLUB;
    ASSERT_TRUE(me.HidesSeventhCard());
    ASSERT_TRUE(me.IsFaceDown(play::Choice{3}));

    me.ShowTrump();
    EXPECT_TRUE(me.TrumpShown());
    EXPECT_EQ(me.Bid(), 16);  // the bidder's own pair
    EXPECT_FALSE(me.IsFaceDown(play::Choice{3}));
    EXPECT_TRUE(me.Trumps().HoldsFaceUp(play::Nine));
    EXPECT_FALSE(me.IsTrumpGuess(me.Trumps()));
    EXPECT_TRUE(choice.showsTrump);

    EXPECT_FALSE(game->isTrumpShowed);
    EXPECT_EQ(game->bidValue, 20);
    EXPECT_TRUE(game->card7thTrump->is7thCard);
    EXPECT_EQ(game->possibleTrumpType, Card::CLUB);
}

TEST(SendavoDecision, ASeatProvedVoidInTheShownTrumpHoldsNoneEvenWhenTheVoidIsTakenBack) {
    const auto game = TableWith({"8S", "", "", ""}, Card::HEART, kNextSeat);
    game->isTrumpShowed = true;
    game->PlayerAt(kPartner).SetMayHold(Card::HEART, false);
    fakes::ScriptedRandom random;
    CardChoice choice{*game};
    const play::SeatPicture me{*game, choice, game->PlayerAt(kMe), kMe, random};

    EXPECT_TRUE(me.Opponent1().MayHoldTrump());
    EXPECT_FALSE(me.Partner().MayHoldTrump());
    game->PlayerAt(kPartner).SetMayHold(Card::HEART, true);
    EXPECT_FALSE(me.Partner().MayHoldTrump());
    EXPECT_EQ(choice.holdsNoTrump, std::bitset<8>{1 << kPartner});
    EXPECT_TRUE(game->PlayerAt(kPartner).hasTrump);
}

TEST(SendavoDecision, PlayingTheCardAppliesWhatTheDecisionChanged) {
    // Asking for the trump in vain shows it, proves the seat void, and leaves the hand playable.
    const auto game = TableAt({"KC 8C 7C 8D", "JS"});
    game->PlayerAt(kMe).hasTrump = true;
    for (const CardPtr& card : game->playerCards[kMe]) card->isPlayable = false;
    EXPECT_EQ(PlayOn(*game, {{0, 4, 0}}), "8D");
    EXPECT_TRUE(game->isTrumpShowed);
    EXPECT_FALSE(game->PlayerAt(kMe).hasTrump);
    EXPECT_EQ(PlayableNames(game->playerCards[kMe]), "KC 8C 7C");

    // A lead names the led suit.
    const auto lead = TableAt({"JS 7S 8H JC 8C 7D"});
    EXPECT_EQ(PlayOn(*lead), "JS");
    EXPECT_EQ(lead->playType, Card::SPADE);
}

TEST(SendavoCardPlay, DefendersOfASingleHandDiscardWithoutATrump) {
    const struct {
        std::string_view hand, card;
        int draws;
    } cases[] = {
        {"JS 9S 7S", "JS", 0},  // stops the suit
        {"8S 7S JC", "7S", 0},
        {"JH 7H JC", "7H", 0},  // keeps both stoppers
        {"JH JC 8D", "8D", 0},
        {"JH JC 9D", "JC", 1},  // every card is a stopper, so the ordinary chain decides
    };
    for (const auto& [hand, card, draws] : cases) {
        SCOPED_TRACE(hand);
        // The last seat plays third, with no card from the seat before it.
        for (const int seat : {kNextSeat, kSeatBefore}) {
            Hands hands{"AS KS QS", "QH QC QD", "", ""};
            hands.at(seat) = hand;
            const auto game = TableWith(hands);
            steps::StartSingleHand(*game);
            steps::PlayUserCard(*game, 0);
            steps::AdvanceTurn(*game);
            if (seat == kSeatBefore) PlayOn(*game);
            EXPECT_EQ(PlayOn(*game, std::deque(draws, fakes::Draw{0, 4, 0})), card);
            EXPECT_LE(game->trumpValue, 0);
        }
    }
}

TEST(SendavoOpponentModel, TheTableReadsVoidsAndSignalsFromTheCards) {
    const struct {
        std::string_view trick;
        bool mayHoldSpades, signalsClubs;
    } cases[] = {
        // What is known of the seat that played the last of these cards.
        {"JS 7S", true, false},      // follows
        {"JS 9S", false, false},     // an opponent's jack gets the nine only when it is bare
        {"7S JS 9S", false, false},  // likewise
        {"JS 7S 9S", true, false},   // the partner's jack gets it gladly
        {"7S JC", false, true},      // throws the top club
        {"7S 9C", false, false},     // not the top club
        {"7S JC 9C", false, true},   // the top club now
    };
    for (const auto& [trick, mayHoldSpades, signalsClubs] : cases) {
        const auto game = TableAt({"", trick});
        EXPECT_EQ(game->PlayerAt(kSeatBefore).MayHold(Card::SPADE), mayHoldSpades) << trick;
        EXPECT_EQ(game->PlayerAt(kSeatBefore).HasSignalled(Card::CLUB), signalsClubs) << trick;
    }
}

TEST(SendavoOpponentModel, TheBiddersFirstLeadHintsAtTheTrump) {
    const struct {
        std::string_view lead, gone;
        int guess;
    } cases[] = {
        {"JC", "", Card::CLUB},
        {"7C", "", Card::CLUB},
        {"7C", "JC", Card::SUIT_NONE},
        {"AC", "", Card::SUIT_NONE},
    };
    for (const auto& [lead, gone, guess] : cases) {
        const auto game = TableAt({"", lead, gone, kSeatBefore});
        game->ResetValueForNewTrickRound();
        PlayUpToUser(*game, "JD");
        EXPECT_EQ(game->possibleTrumpType, guess) << lead;
        EXPECT_EQ(game->possibleSubTrumpType, Card::DIAMOND) << lead;
    }
}

TEST(SendavoCardPlay, SeededRoundsAreLegalAndPlayedAsBefore) {
    const sendavo_soak::Tally tally = sendavo_soak::RandomRounds{1}.Play(500);
    EXPECT_GT(tally.singleHands, 20);
    // Changes with any change to the shuffle, the bidding or the card play. If that was meant,
    // `sendavo_soak --rounds 500` prints the new one.
    EXPECT_EQ(tally.digest, 0xa2c55f2d16fd58ebU);
}

}  // namespace
}  // namespace com::ravik::cardgames::sendavo
