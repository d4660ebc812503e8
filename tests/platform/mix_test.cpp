/*
 * Plays short made-up sounds through a Mix and compares the samples it writes, across several
 * fills, so that each sound must go on from where the last fill left it.
 */
#include "platform/ports/mix.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Samples = std::vector<Mix::Sample>;

Samples Next(Mix& mix, int count) {
    // Starts from 99 rather than 0, so that a fill that skips a sample shows up, even where
    // silence is expected.
    Samples output(count, 99);
    mix.Fill(output);
    return output;
}

TEST(Mix, ALoopHasNoSeamAndASumIsClipped) {
    const Samples theme{10, 20, 30};
    const Samples bang{32'767, -32'768};
    Mix mix;
    mix.Play({.samples = &theme, .volume = 0.5F, .isLoop = true});
    EXPECT_EQ(Next(mix, 4), (Samples{5, 10, 15, 5}));
    mix.Play({.samples = &bang});
    // The theme goes on at its second sample: 32,767 + 10 is clipped to 32,767, -32,768 + 15 is
    // -32,753, and then the theme is alone.
    EXPECT_EQ(Next(mix, 3), (Samples{32'767, -32'753, 5}));
    mix.Stop(theme);
    EXPECT_EQ(Next(mix, 2), (Samples{0, 0}));
}

TEST(Mix, ASoundBeginsAnewUnlessItOverlaps) {
    const Samples click{1, 10, 100};
    for (const bool overlaps : {false, true}) {
        Mix mix;
        mix.Play({.samples = &click, .overlaps = overlaps});
        Next(mix, 1);
        mix.Play({.samples = &click, .overlaps = overlaps});
        // Overlapping, the first play's 10 and 100 are added to the second's 1 and 10.
        EXPECT_EQ(Next(mix, 4), overlaps ? (Samples{11, 110, 100, 0}) : (Samples{1, 10, 100, 0}));
    }
}

}  // namespace
}  // namespace platform
