/*
 * Tests the deck, the shuffler and the logger with fakes in place of files, chance and log output.
 * `SmallDeck` fills a `core::Deck` with numbered cards, and `RawValues` lists what a deck holds,
 * so a test can compare both content and order.
 */
#include "core/deck.h"

#include <gmock/gmock.h>

#include "core/card_shuffler.h"
#include "core/custom_logger.h"
#include "fakes/memory_files.h"
#include "fakes/recorded_log.h"
#include "fakes/scripted_random.h"

namespace com::ravik::cardgames {
namespace {

using testing::ElementsAre;

struct Card {
    static constexpr std::string_view kClassName = "test.Card";
    static constexpr std::string_view kDeckKey = "deck.test";
    void Describe(engine::Archive& archive) { archive.Field("rawValue", rawValue); }
    int GetRawValue() const { return rawValue; }
    std::string ToString() const { return std::to_string(rawValue) + "; "; }

    int rawValue = 0;
};

struct SmallDeck : core::Deck<Card> {
    explicit SmallDeck(std::initializer_list<int> rawValues) {
        // These sizes are stored values and do not follow the cards added: a deck of three cards
        // still reports a `Size()` of 8, also after a load.
        SIZE_DECK = 8;
        SIZE_RANK = 2;
        for (const int rawValue : rawValues) Add(std::make_shared<Card>(Card{rawValue}));
    }
};

std::vector<int> RawValues(const core::Deck<Card>& deck) {
    std::vector<int> rawValues;
    for (const auto& card : deck.GetAllCards()) rawValues.push_back(card->rawValue);
    return rawValues;
}

TEST(Deck, DealsFromEitherEndAndTakesCardsBackInOrder) {
    SmallDeck deck{1, 2, 3, 4};
    // A braced list is evaluated from left to right: 4 leaves first, then 1, then the 3 at
    // position 1 of the remaining 2, 3. Adding them back puts 4, 1, 3 behind the 2.
    const std::vector dealt{deck.DealLastCard(), deck.DealFirstCard(), deck.DealCard(1)};
    deck.Add(dealt);
    EXPECT_THAT(RawValues(deck), ElementsAre(2, 4, 1, 3));
}

TEST(Deck, FindsTheFirstCardOfARawValue) {
    SmallDeck deck{5, 7, 6, 7};
    EXPECT_EQ(deck.PeekCardWithRawValue(7), deck[1]);
    EXPECT_EQ(deck.DealCardWithRawValue(7)->rawValue, 7);
    EXPECT_EQ(deck.DealCardWithRawValue(8), nullptr);
    EXPECT_EQ(deck.PeekCardWithRawValue(8), nullptr);
    EXPECT_THAT(RawValues(deck), ElementsAre(5, 6, 7));
}

TEST(Deck, ThrowsForAPositionOutsideIt) {
    EXPECT_THROW(SmallDeck({}).DealLastCard(), std::out_of_range);
    EXPECT_THROW(SmallDeck({1}).PeekCard(1), std::out_of_range);
}

TEST(Deck, ComesBackFromItsFileWithItsOrderAndSizes) {
    fakes::MemoryFiles files;
    EXPECT_THROW(SmallDeck::Load(files), engine::FileNotFoundError);
    SmallDeck deck{3, 1, 2};
    deck.Save(files);
    EXPECT_TRUE(files.Exists("deck.test"));
    const auto loaded = SmallDeck::Load(files);
    EXPECT_THAT(RawValues(*loaded), ElementsAre(3, 1, 2));
    EXPECT_EQ(loaded->Size(), 8);
    EXPECT_EQ(loaded->RankSize(), 2);

    // A null card passes `Save`; it is `Load` that refuses it.
    deck[1] = nullptr;
    deck.Save(files);
    EXPECT_THROW(SmallDeck::Load(files), engine::FormatError);
}

TEST(CardShuffler, MovesOneDrawnCardAtATimeInEachPass) {
    fakes::ScriptedRandom random;
    // Two passes of three draws, with the upper bound falling as cards are used up. Appending each
    // drawn card to a new order turns 1, 2, 3 into 3, 1, 2 in the first pass, and that into 3, 2,
    // 1 in the second.
    random.draws = {{0, 3, 2}, {0, 2, 0}, {0, 1, 0}, {0, 3, 0}, {0, 2, 1}, {0, 1, 0}};
    std::vector cards{1, 2, 3};
    util::CardShuffler::ShuffleCardsArray(random, cards, 2);
    EXPECT_THAT(cards, ElementsAre(3, 2, 1));
}

TEST(CustomLogger, TagsLinesAndPrintsLists) {
    fakes::RecordedLog log;
    CustomLogger::Log("tag", "one");
    CustomLogger::Log(core::Deck<Card>(), "two");
    EXPECT_THAT(log.lines, ElementsAre("tag : one", "Deck : two"));
    EXPECT_EQ(CustomLogger::GetLogIntArray({}), "");
    EXPECT_EQ(CustomLogger::GetLogIntArray(std::vector{1, -2}), "1; -2");
    // `Card::ToString` ends in "; " itself, so the separator appears twice between cards, and none
    // is left at the end.
    EXPECT_EQ(CustomLogger::GetCardListLog(SmallDeck{4, 5}.GetAllCards()), "4; ; 5");
}

}  // namespace
}  // namespace com::ravik::cardgames
