#include "core/card_census.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/base/invariant.h"

namespace com::ravik::cardgames {
namespace {

using Cards = std::vector<std::shared_ptr<int>>;

TEST(CardCensus, CountsTheCardsAndThoseThatLieInTwoPlaces) {
    const Cards hand{std::make_shared<int>(1), std::make_shared<int>(2)};
    Cards trick{std::make_shared<int>(3)};
    const core::CardCensus before = core::CardCensus{}.Count(hand).Count(trick);
    EXPECT_EQ(before.Cards(), 3U);
    EXPECT_EQ(before.Repeats(), 0U);

    // A card that is put on the table and left in the hand as well, or dropped, breaks it.
    Cards doubled = trick;
    doubled.push_back(hand.front());
    const core::CardCensus twice = core::CardCensus{}.Count(hand).Count(doubled);
    EXPECT_EQ(twice.Repeats(), 1U);
    EXPECT_NE(twice, before);
    EXPECT_NE(core::CardCensus{}.Count(hand), before);

    // A card that moves keeps it.
    trick.push_back(hand.back());
    EXPECT_EQ(core::CardCensus{}.Count(Cards{hand.front()}).Count(trick), before);
}

TEST(Invariant, ABrokenOneStopsADebugBuildAndNamesItselfAndAReleaseBuildDoesNotAsk) {
    int asked = 0;
    engine::Invariant([&asked] { return ++asked > 0; }, "holds");
    EXPECT_EQ(asked, engine::kDebugBuild ? 1 : 0);
    if constexpr (engine::kDebugBuild) {
        EXPECT_DEATH(engine::Invariant([] { return false; }, "the pack is whole"),
                     "Broken invariant: the pack is whole");
    }
}

}  // namespace
}  // namespace com::ravik::cardgames
