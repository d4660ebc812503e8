#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "fakes/memory_files.h"
#include "fakes/recorded_log.h"
#include "fakes/scripted_random.h"
#include "sendavo/rules/table_words.h"
#include "sendavo/steps/dealing.h"

namespace com::ravik::cardgames::sendavo {
namespace {

using core::SendavoDeck;

// Compares decks by card values, because two decks never share the card objects themselves.
std::vector<int> OrderOf(const SendavoDeck& deck) {
    return CardUtil::ToValueArray(deck.GetAllCards());
}

TEST(SendavoShuffle, StartsAgainWhenNoCutOfTheOrderIsAcceptable) {
    Cards cards;
    // Lays the pack out in blocks of four, 1 to 4, then 9 to 12, then 5 to 8 and so on, so that
    // each value from 1 to 32 appears once.
    for (const int first : {1, 9, 5, 13, 17, 25, 21, 29}) {
        for (int step = 0; step < 4; ++step) cards.push_back(std::make_shared<Card>(first + step));
    }
    // The first shuffle only rotates the order; the second takes a block out of it.
    constexpr int kCoin = std::numeric_limits<int>::max();
    fakes::ScriptedRandom random;
    random.draws = {{0, 300, 0}, {0, 5, 0}, {0, kCoin, 0}, {0, 15, 0}, {0, 15, 0}};
    // All 64 cuts of the first order are refused; the draws added after them belong to the second
    // shuffle.
    for (int recut = 0; recut < 64; ++recut) random.draws.push_back({0, 7, recut % 7});
    random.draws.insert(
        random.draws.end(),
        {{0, 300, 0}, {0, 5, 0}, {0, kCoin, 1}, {0, 15, 2}, {0, 12, 2}, {0, 15, 0}});

    utils::CardShuffler shuffler(random);
    shuffler.ShuffleCardsArray(GameDataOffline{}, cards);
    // An empty script shows that the shuffler made all of these draws, and so went on to the
    // second shuffle after the last refused cut.
    EXPECT_THAT(random.draws, testing::IsEmpty());
    EXPECT_TRUE(shuffler.checkShuffleValidity(cards));
    // One call counts as one round, although the order was shuffled twice within it.
    EXPECT_EQ(shuffler.roundNumber, 1);
}

TEST(SendavoDeckFile, CarriesTheShuffledOrderToTheNextTable) {
    fakes::MemoryFiles files;
    engine::SeededRandom random(1);
    utils::CardShuffler shuffler(random);
    const auto game = steps::SetUpTable(files);
    steps::ShuffleDeck(*game, shuffler, files);
    // Without this check the next one could pass with two fresh decks and no file read at all.
    EXPECT_NE(OrderOf(*game->deck), OrderOf(SendavoDeck{}));
    EXPECT_EQ(OrderOf(*steps::SetUpTable(files)->deck), OrderOf(*game->deck));
}

TEST(SendavoDeckFile, ThatIsNotThePackGivesAFreshDeckAndAWarningThatNamesIt) {
    using Damage = void (*)(Cards&);
    const std::pair<const char*, Damage> kDamage[]{
        {"short", [](Cards& cards) { cards.pop_back(); }},
        {"a card twice", [](Cards& cards) { cards[0] = cards[1]->Clone(); }},
        {"no card", [](Cards& cards) { cards[0] = nullptr; }},
        {"a foreign card", [](Cards& cards) { cards[0]->rawValue = 33; }},
        {"false points", [](Cards& cards) { cards[0]->pointValue = 9; }},
    };
    const auto expectFreshDeckAndWarning = [](const fakes::MemoryFiles& files, const char* what) {
        // Each call has its own log, so the count of one warning covers this load alone.
        const fakes::RecordedLog log;
        EXPECT_EQ(OrderOf(*SendavoDeck::LoadOrFresh(files)), OrderOf(SendavoDeck{})) << what;
        ASSERT_EQ(log.lines.size(), 1U) << what;
        EXPECT_THAT(log.lines[0], testing::StartsWith("deck.sendavo is damaged")) << what;
    };
    for (const auto& [what, damage] : kDamage) {
        fakes::MemoryFiles files;
        SendavoDeck deck;
        // Reversed first, so that a damaged deck accepted by mistake would differ from a fresh
        // one. False points, for example, leave the order untouched.
        std::reverse(deck.GetAllCards().begin(), deck.GetAllCards().end());
        damage(deck.GetAllCards());
        deck.Save(files);
        expectFreshDeckAndWarning(files, what);
    }
    fakes::MemoryFiles files;
    files.contents["deck.sendavo"] = "rubbish";
    expectFreshDeckAndWarning(files, "rubbish");
    files.contents.clear();
    // The name is present but cannot be read, which must warn, unlike the missing file below.
    files.unreadable.insert("deck.sendavo");
    expectFreshDeckAndWarning(files, "no regular file");

    const fakes::RecordedLog log;
    SendavoDeck::LoadOrFresh(fakes::MemoryFiles{});
    EXPECT_TRUE(log.lines.empty()) << "a missing file is no damage";
}

TEST(SendavoDeckFile, ThatCannotBeWrittenIsLoggedAndTheDealGoesOn) {
    const fakes::RecordedLog log;
    fakes::MemoryFiles files;
    // Every write fails, so the deal has to go on from the deck in memory.
    files.shouldFail = [](const std::string&) { return true; };
    engine::SeededRandom random(1);
    utils::CardShuffler shuffler(random);
    const auto game = steps::SetUpTable(files);
    steps::ShuffleDeck(*game, shuffler, files);
    steps::DealFirstSet(*game);
    EXPECT_THAT(game->playerCards, testing::Each(testing::SizeIs(4)));
    EXPECT_THAT(log.lines, testing::Contains(testing::StartsWith("Unable to save the deck")));
}

}  // namespace
}  // namespace com::ravik::cardgames::sendavo
