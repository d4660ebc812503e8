#include "platform/ports/disk_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "desktop/temporary_folder.h"
#include "engine/base/errors.h"

namespace platform {
namespace {

struct DiskFilesTest : testing::Test {
    desktop::TemporaryFolder folder;
    DiskFiles files{folder / "not/yet/made"};
};

TEST_F(DiskFilesTest, KeepsReplacesAndRemovesAnyBytes) {
    const std::string large = std::string(100'000, '\0') + "\r\n\xff";
    EXPECT_FALSE(files.Exists("game"));
    EXPECT_THROW(files.Read("game"), engine::FileNotFoundError);

    files.Write("game", large);
    EXPECT_EQ(files.Read("game"), large);
    files.Write("game", "shorter");
    EXPECT_EQ(files.Read("game"), "shorter");

    files.Write("new", "newer");
    files.Rename("new", "game");
    EXPECT_EQ(files.Read("game"), "newer");
    EXPECT_FALSE(files.Exists("new"));
    EXPECT_THROW(files.Rename("new", "game"), engine::IoError);

    files.Remove("game");
    files.Remove("game");
    EXPECT_FALSE(files.Exists("game"));
}

TEST_F(DiskFilesTest, ANameCannotLeaveTheFolder) {
    using namespace std::string_literals;
    for (const std::string& name : {"../game"s, folder / "game", ".."s, ""s, "a\0b"s}) {
        EXPECT_THROW(files.Write(name, "x"), engine::IoError) << name;
    }
}

TEST_F(DiskFilesTest, AFullDiskIsReported) {
    ASSERT_EQ(symlink("/dev/full", (folder / "game").c_str()), 0);
    EXPECT_THROW(DiskFiles{folder.Path()}.Write("game", "x"), engine::IoError);
}

TEST_F(DiskFilesTest, AnUnusableFolderIsEmptyAndRefusesWrites) {
    for (const char* path : {"", "/dev/null/cardtable"}) {
        DiskFiles unusable{path};
        EXPECT_FALSE(unusable.Exists("game"));
        EXPECT_THROW(unusable.Read("game"), engine::FileNotFoundError);
        EXPECT_THROW(unusable.Write("game", "x"), engine::IoError);
        unusable.Remove("game");
    }
}

}  // namespace
}  // namespace platform
