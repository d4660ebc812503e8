/*
 * Runs Preferences against files held in memory, mostly by writing with one object and reading
 * with a fresh one, so that only what reached the files counts. A getter gives the caller's
 * default when the key is absent or its value has another type. Changes are flushed before they
 * are looked for, and a file that does not hold a JSON object is set aside under another name.
 */
#include "engine/storage/preferences.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/memory_files.h"
#include "fakes/recorded_log.h"

namespace engine {
namespace {

TEST(Preferences, SurviveARestartAndGiveDefaultsForOtherKeysAndTypes) {
    fakes::MemoryFiles files;
    Preferences before(files);
    before.SetInt("wins", -3);
    before.SetString("network", "a\"n");
    before.Flush();

    const Preferences after(files);
    EXPECT_EQ(after.GetInt("wins"), -3);
    EXPECT_EQ(after.GetString("network"), "a\"n");
    EXPECT_EQ(after.GetInt("sfx", 1), 1);
    EXPECT_EQ(after.GetInt("network", 7), 7);
    EXPECT_EQ(after.GetString("wins", "none"), "none");
}

TEST(Preferences, WriteNothingWhenNothingHasChanged) {
    fakes::MemoryFiles files;
    Preferences preferences(files);
    preferences.SetInt("sfx", 0);
    preferences.Flush();
    // Emptying the store makes a second write visible: setting 0 over 0 must leave it empty after
    // Flush.
    files.contents.clear();
    preferences.SetInt("sfx", 0);
    preferences.Flush();
    EXPECT_TRUE(files.contents.empty());
}

TEST(Preferences, SetAsideOnlyAFileThatIsNoJsonObjectAndNeverOverAnEarlierCopy) {
    fakes::MemoryFiles files;
    fakes::RecordedLog log;
    const char* kTexts[] = {"", R"({"sfx": 0)", "[0]", "null"};
    for (const char* text : kTexts) {
        // The file is put back under its usual name in each round, so each later copy needs a new
        // suffix: none for the first, .2 for the second, .4 for the fourth.
        files.contents[Preferences::kFileName] = text;
        EXPECT_EQ(Preferences(files).GetInt("sfx", 1), 1) << text;
        EXPECT_FALSE(files.Exists(Preferences::kFileName));
    }
    EXPECT_EQ(log.errors.size(), 4U);
    EXPECT_EQ(files.Read("preferences.json.damaged"), kTexts[0]);
    EXPECT_EQ(files.Read("preferences.json.damaged.2"), kTexts[1]);
    EXPECT_EQ(files.Read("preferences.json.damaged.4"), kTexts[3]);
}

TEST(Preferences, AValueOfAnotherKindTakesItsDefaultAndKeepsTheRest) {
    // Deep enough that walking it by recursion would run out of stack.
    constexpr std::size_t kDeep = 1 << 20;
    // Values that GetInt cannot give as an int. 4294967296 is 2^32 and would wrap to 0, and
    // -2147483649 is one below the smallest int. 1.5 has a fraction, while the 3.0 under "n" is
    // whole and reads as 3.
    const std::string kValues[] = {"true",
                                   "[1, 2]",
                                   "1e308",
                                   "4294967296",
                                   "-2147483649",
                                   "1.5",
                                   "null",
                                   R"({"a": 1})",
                                   "9223372036854775807",
                                   std::string(kDeep, '[') + std::string(kDeep, ']')};
    for (const std::string& value : kValues) {
        const std::string shown = value.substr(0, 20);
        fakes::MemoryFiles files;
        fakes::RecordedLog log;
        files.contents[Preferences::kFileName] =
            fmt::format(R"({{"vornel.count.win": 7, "sfx": {}, "network": "x", "n": 3.0}})", value);
        Preferences preferences(files);
        EXPECT_EQ(preferences.GetInt("sfx", 1), 1) << shown;
        EXPECT_EQ(preferences.GetInt("vornel.count.win"), 7);
        EXPECT_EQ(preferences.GetInt("n"), 3);
        EXPECT_EQ(preferences.GetString("network"), "x");
        EXPECT_TRUE(log.errors.empty());
        ASSERT_EQ(log.lines.size(), 1U) << shown;
        EXPECT_THAT(log.lines[0], testing::HasSubstr(R"("sfx")"));
        // The last value is 2 MiB long, so the log line has to shorten it.
        EXPECT_LT(log.lines[0].size(), 200U) << shown;
        EXPECT_FALSE(files.Exists("preferences.json.damaged"));

        preferences.SetInt("vornel.count.win", 8);
        preferences.Flush();
        EXPECT_EQ(Preferences(files).GetInt("vornel.count.win"), 8);
        EXPECT_EQ(log.lines.size(), 1U) << "the value is not written back";
    }
}

TEST(Preferences, LogAFailedWriteAndKeepTheOldFile) {
    fakes::MemoryFiles files;
    fakes::RecordedLog log;
    Preferences preferences(files);
    preferences.SetInt("wins", 1);
    preferences.Flush();
    // From here each write fails, so the fresh Preferences below can find only the 1 saved before.
    files.shouldFail = [](const std::string&) { return true; };
    preferences.SetInt("wins", 2);
    preferences.Flush();
    EXPECT_EQ(log.errors.size(), 1U);
    EXPECT_EQ(Preferences(files).GetInt("wins"), 1);
}

}  // namespace
}  // namespace engine
