#include "engine/storage/preferences.h"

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
    files.contents.clear();
    preferences.SetInt("sfx", 0);
    preferences.Flush();
    EXPECT_TRUE(files.contents.empty());
}

TEST(Preferences, SetADamagedFileAside) {
    for (const char* text : {"", R"({"sfx": 0)", "[0]", R"({"sfx": 0, "n": 4294967296})"}) {
        fakes::MemoryFiles files;
        fakes::RecordedLog log;
        files.contents[Preferences::kFileName] = text;
        EXPECT_EQ(Preferences(files).GetInt("sfx", 1), 1) << text;
        EXPECT_EQ(log.errors.size(), 1U);
        EXPECT_FALSE(files.Exists(Preferences::kFileName));
        EXPECT_EQ(files.Read("preferences.json.damaged"), text);
    }
}

TEST(Preferences, LogAFailedWriteAndKeepTheOldFile) {
    fakes::MemoryFiles files;
    fakes::RecordedLog log;
    Preferences preferences(files);
    preferences.SetInt("wins", 1);
    preferences.Flush();
    files.shouldFail = [](const std::string&) { return true; };
    preferences.SetInt("wins", 2);
    preferences.Flush();
    EXPECT_EQ(log.errors.size(), 1U);
    EXPECT_EQ(Preferences(files).GetInt("wins"), 1);
}

}  // namespace
}  // namespace engine
