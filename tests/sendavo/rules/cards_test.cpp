/*
 * Checks how cards are written out, how values outside the pack are treated, and that sorting puts
 * the better item first even though the comparator answers 1 for two equal ones.
 */
#include <gtest/gtest.h>

#include "sendavo/rules/card_group.h"
#include "sendavo/rules/card_shuffler.h"
#include "sendavo/rules/table_words.h"

namespace com::ravik::cardgames::sendavo {
namespace {

TEST(SendavoCards, AreNamedByRankAndSuit) {
    EXPECT_EQ(CardUtil::ToLogString(CardsNamed("7D TC AH JS")), "7 D, 10 C, A H, j S");
    EXPECT_EQ(Card(ValueOf("QC")).ToString(false), "Q of Clubs");
    // 8 and 9 lie on either side of the border between two suits, and 0 is just below the pack.
    EXPECT_EQ(CardUtil::ToLogString(std::vector{8, 9, 0}), "jdiamonds, 7clubs, *none");
    for (const int outside : {-1, 0, 33}) EXPECT_EQ(CardUtil::GetCardSuit(outside), -1);
}

TEST(SendavoCards, ComparatorsThatNeverAnswerEqualStillSortEqualItems) {
    const core::CardGroup group;
    const core::CardGroup better{.value = 1};
    const core::CardGroup::CardGroupComparator order;
    EXPECT_EQ(order.Compare(group, group), 1);
    // -1 places the left item first, so a higher value sorts to the front.
    EXPECT_EQ(order.Compare(better, group), -1);

    // Enough equal cards to run a standard sort off the end, were each said to precede the other.
    Cards cards(40, std::make_shared<Card>(ValueOf("AH")));
    for (const CardPtr& card : CardsNamed("7D JS")) cards.push_back(card);
    utils::CardShuffler::sortList(cards);
    EXPECT_EQ(Names({cards.front(), cards[1], cards.back()}), "JS AH 7D");
}

}  // namespace
}  // namespace com::ravik::cardgames::sendavo
