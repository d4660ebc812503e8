/*
 * Checks that ParseOptions reads both ways of giving a value, falls back on defaults, and answers
 * a bad command line with a UsageError whose message has no line break.
 */
#include "platform/options.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Options, ValuesFollowASpaceOrAnEqualsSign) {
    // Only the first equals sign parts name from value, so the file is a=b.json. The seed is the
    // largest that 64 bits hold.
    const Options options = ParseOptions({"--data-dir", "my games", "--config=a=b.json", "--seed",
                                          "18446744073709551615", "--size=800x600"});
    EXPECT_EQ(options.dataDir, "my games");
    EXPECT_EQ(options.configFile, "a=b.json");
    EXPECT_EQ(options.seed, UINT64_MAX);
    EXPECT_EQ(options.size, (WindowSize{800, 600}));
    EXPECT_EQ(options.drawing, Drawing::Software);
    EXPECT_EQ(ParseOptions({"--accelerated"}).drawing, Drawing::Accelerated);
    // The window is then to fit the screen.
    EXPECT_EQ(ParseOptions({}).size, std::nullopt);
}

TEST(Options, AMistakeIsToldInOneLine) {
    // Among them are a seed one above the largest, a flag given a value, an empty value, and an
    // option standing where a value belongs.
    const std::vector<std::string_view> kMistakes[] = {
        {"--fast"},           {"game"},
        {"two\nlines"},       {"--help=1"},
        {"--seed"},           {"--seed", "-1"},
        {"--seed", "12x"},    {"--seed=18446744073709551616"},
        {"--size", "800"},    {"--size", "0x0"},
        {"--size=800x600x2"}, {"--size=99999x600"},
        {"--data-dir", ""},   {"--config", "--help"},
    };
    for (const auto& arguments : kMistakes) {
        try {
            ParseOptions(arguments);
            ADD_FAILURE() << "accepted " << testing::PrintToString(arguments);
        } catch (const UsageError& error) {
            // An argument with a line break of its own, as in two\nlines, must not bring it into
            // the message.
            EXPECT_EQ(std::string{error.what()}.find('\n'), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace platform
