#include "platform/folder_lock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop/temporary_folder.h"
#include "engine/base/log.h"

namespace platform {
namespace {

using testing::HasSubstr;

// Two locks of one process on one folder meet as those of two processes do, since each opens the
// folder anew.
TEST(FolderLock, HoldsTheFolderAgainstASecondCopyUntilItIsGone) {
    const desktop::TemporaryFolder scratch;
    const std::string folder = scratch / "not/yet/made";
    {
        const FolderLock first{folder};
        EXPECT_TRUE(first.IsHeld());
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        try {
            const FolderLock second{folder + "/"};
            ADD_FAILURE() << "a second copy took the folder";
        } catch (const FolderInUse& refusal) {
            EXPECT_EQ(refusal.what(),
                      "Card Table is already open with the data folder " + folder + ".");
        }
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
    EXPECT_TRUE(FolderLock{folder}.IsHeld());
}

TEST(FolderLock, AFolderThatCannotBeLockedIsUsedUnlockedAndSaysSo) {
    const desktop::TemporaryFolder scratch;
    std::ofstream{scratch / "file"} << "in the way";
    std::vector<std::string> warnings;
    const engine::LogListener log{[&](engine::LogType type, std::string_view line) {
        if (type == engine::LogType::Warning) warnings.emplace_back(line);
    }};

    EXPECT_FALSE(FolderLock{scratch / "file/data"}.IsHeld());
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_THAT(warnings[0], HasSubstr("file/data is not locked"));
    EXPECT_THAT(warnings[0], HasSubstr("Not a directory"));

    // There is no folder to hold, and nothing can be written.
    EXPECT_FALSE(FolderLock{""}.IsHeld());
    EXPECT_EQ(warnings.size(), 1U);
}

}  // namespace
}  // namespace platform
