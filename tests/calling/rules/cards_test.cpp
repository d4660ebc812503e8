/*
 * Pins down the numbering, texts and ordering of the cards that both games share, and where their
 * decks differ. Decks are built directly and hands come from short names such as "2D KS", without
 * a table or a game in play.
 */
#include <gtest/gtest.h>

#include "calling/rules/table_words.h"
#include "ostrane/rules/cards.h"
#include "vornel/rules/cards.h"

namespace com::ravik::cardgames::calling {
namespace {

TEST(CallingCards, ANewDeckHoldsThePackInOrder) {
    const vornel::core::VornelDeck deck;
    ASSERT_EQ(deck.Count(), 52);
    // Raw values count from 1 through hearts, clubs, diamonds and spades, 13 each from 2 to ace.
    // For 15, (15 - 1) / 13 = 1 and (15 - 1) % 13 = 1 give the second suit and second rank, 3 C.
    // GetSuit numbers the suits differently: 2, 1, 0, 3 in that order.
    const struct {
        int raw, suit, points, subSort;
        const char* text;
    } kCases[]{{1, 2, 5, 10, "2 H"},  {8, 2, 5, 0, "9 H"},    {9, 2, 10, 0, "T H"},
               {15, 1, 5, 15, "3 C"}, {39, 0, 10, 20, "A D"}, {51, 3, 10, 0, "k S"}};
    for (const auto& expected : kCases) {
        const Card& card = *deck[expected.raw - 1];
        EXPECT_EQ(std::tuple(card.rawValue, card.GetSuit(), card.pointValue, card.subSortValue),
                  std::tuple(expected.raw, expected.suit, expected.points, expected.subSort));
        EXPECT_EQ(card.ToString(), expected.text);
    }
    EXPECT_TRUE(*deck[0] < *deck[1] && *deck[1] > 1 && *deck[0] != *deck[1]);
    EXPECT_EQ(ostrane::OstraneDeck(true).Count(), 0);
}

TEST(CallingCards, AClonedDeckHasCardsOfItsOwnAndOfItsGamesKind) {
    const ostrane::OstraneDeck deck;
    deck[3]->isPlayable = true;
    deck[3]->imageValue = 7;
    const ostrane::OstraneDeck clone = deck.Clone();
    ASSERT_EQ(clone.Count(), 52);
    EXPECT_NE(clone[3], deck[3]);
    // The clone keeps the value and the playable mark, but its image value starts again at 0.
    EXPECT_EQ(std::tuple(clone[3]->rawValue, clone[3]->isPlayable, clone[3]->imageValue),
              std::tuple(4, true, 0));
    EXPECT_THROW(clone[3]->GetSuit(), engine::NotImplementedError);
}

TEST(CallingCards, LogTexts) {
    EXPECT_EQ(CardUtil::ToLogString(HandOfCards("2D KS")), "2 D, k S");
    EXPECT_EQ(CardUtil::ToLogString(std::vector{9, 10, 14, 51, 0}),
              "T hearts, J hearts, 2 clubs, K spades, 1 none");
    // Both parts count from 0: (52 - 1) % 13 = 12 and (52 - 1) / 13 = 3.
    EXPECT_EQ(CardUtil::StringValue(52), "12 of 3");
}

TEST(CallingCards, GroupsCompareByValueThenByCardsAndNeverAsEqual) {
    const auto group = [](int value, const char* names) {
        const CardList cards = HandOfCards(names);
        return CardGroup{.value = value, .card2 = cards[0], .card3 = cards[1]};
    };
    // A result of -1 puts the first group ahead. The higher value leads; on a tie card2 decides
    // before card3, so "2H AC" comes after "3H 2C" despite its ace. Identical groups give 1, never
    // 0.
    const CardGroup::CardGroupComparator order;
    EXPECT_EQ(order.Compare(group(2, "2H 2C"), group(1, "AH AC")), -1);
    EXPECT_EQ(order.Compare(group(1, "2H AC"), group(1, "3H 2C")), 1);
    EXPECT_EQ(order.Compare(group(1, "2H 5C"), group(1, "2S 4C")), -1);
    EXPECT_EQ(order.Compare(group(1, "2H 5C"), group(1, "2H 5C")), 1);
    EXPECT_THROW(order.Compare({}, {}), std::invalid_argument);
}

}  // namespace
}  // namespace com::ravik::cardgames::calling
