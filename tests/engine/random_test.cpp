/*
 * Tests the seeded generator for range, spread and repeatability.
 */
#include "engine/ports/random.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

TEST(SeededRandom, CoversItsHalfOpenRangeEvenlyAndRepeatsFromItsSeed) {
    SeededRandom random{7};
    SeededRandom twin{7};
    std::map<int, int> counts;
    for (int i = 0; i < 5000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_EQ(value, twin.Range(-2, 3));
        ++counts[value];
    }
    // The upper bound is excluded, so -2 to 3 gives five values, each expected about 5000 / 5 =
    // 1000 times. An empty range returns its lower bound.
    EXPECT_EQ(counts.size(), 5U);
    for (int value = -2; value < 3; ++value) EXPECT_NEAR(counts[value], 1000, 120);
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace engine
