/*
 * Checks on a real temporary folder how files are saved, read, removed and cleaned up. A save
 * writes a temporary file and then renames it, and each DiskFiles is built on a FolderLock that
 * has to exist first. The tests plant links, pipes, oversized files and leftovers directly, then
 * check what DiskFiles makes of them.
 */
#include "platform/ports/disk_files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>

#include "desktop/temporary_folder.h"
#include "engine/base/errors.h"
#include "platform/folder_lock.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Writes the file as a save does.
void Save(DiskFiles& into, const std::string& name, std::string_view bytes) {
    // WriteNew gives the name of the temporary file that holds the bytes, which Rename then puts
    // in the place of `name`.
    into.Rename(into.WriteNew(name, bytes), name);
}

// Goes past DiskFiles so that any name and size can be planted. The ASSERT macros need a void
// function, and a failure ends only this function, not the calling test.
void MakeFile(const std::string& path, std::string_view bytes = "", off_t size = 0) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0) << path;
    ASSERT_EQ(write(file, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    // Growing the file with ftruncate writes no data, so a huge file is quick to make. A size of 0
    // keeps just the bytes written.
    if (size) {
        ASSERT_EQ(ftruncate(file, size), 0);
    }
    close(file);
}

/// The files of a folder, as a copy of the app holds them.
struct HeldFiles {
    explicit HeldFiles(const std::string& folder) : lock(folder) {}

    // Must be declared before `files`, which is initialised from it.
    FolderLock lock;
    DiskFiles files{lock};
};

// The order of the members matters: `held` needs the folder's path and `files` refers into `held`.
// In reverse, the lock is let go before the temporary folder is destroyed.
struct DiskFilesTest : testing::Test {
    desktop::TemporaryFolder folder;
    HeldFiles held{folder / "not/yet/made"};
    DiskFiles& files = held.files;
};

TEST_F(DiskFilesTest, KeepsReplacesAndRemovesAnyBytes) {
    // Zero bytes, a line ending and a byte that is not valid UTF-8 would show any handling as C
    // strings or text.
    const std::string large = std::string(100'000, '\0') + "\r\n\xff";
    EXPECT_FALSE(files.Exists("game"));
    EXPECT_THROW(files.Read("game"), engine::FileNotFoundError);

    Save(files, "game", large);
    EXPECT_EQ(files.Read("game"), large);
    // A shorter save must leave no tail of the longer one.
    Save(files, "game", "shorter");
    EXPECT_EQ(files.Read("game"), "shorter");

    const std::string temporary = files.WriteNew("game", "newer");
    EXPECT_EQ(files.Read(temporary), "newer");
    files.Rename(temporary, "game");
    EXPECT_EQ(files.Read("game"), "newer");
    EXPECT_FALSE(files.Exists(temporary));
    // The first Rename moved the temporary file, so there is nothing left to rename.
    EXPECT_THROW(files.Rename(temporary, "game"), engine::IoError);

    files.Remove("game");
    // Removing a file that is already gone is no error.
    files.Remove("game");
    EXPECT_FALSE(files.Exists("game"));
}

TEST_F(DiskFilesTest, ANameCannotLeaveTheFolder) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside the last name; as a plain C string it would end
    // after "a".
    for (const std::string& name : {"../game"s, folder / "game", ".."s, ""s, "a\0b"s}) {
        EXPECT_THROW(files.WriteNew(name, "x"), engine::IoError) << name;
    }
}

TEST_F(DiskFilesTest, AnUnusableFolderIsEmptyAndRefusesWrites) {
    // /dev/null is not a directory, so no folder can be made below it, even by root.
    for (const char* path : {"", "/dev/null/cardtable"}) {
        HeldFiles none{path};
        DiskFiles& unusable = none.files;
        EXPECT_FALSE(unusable.Exists("game"));
        EXPECT_THROW(unusable.Read("game"), engine::FileNotFoundError);
        // Which the lock has said already.
        EXPECT_THROW(unusable.WriteNew("game", "x"), engine::NotSavedError);
        unusable.Remove("game");
    }
}

TEST_F(DiskFilesTest, OnlyARegularFileOfASaneSizeIsReadAndNothingWaits) {
    const std::string pipe = folder / "pipe";
    // Opening a pipe to read normally blocks until a writer comes, which is the wait this test
    // looks for.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    MakeFile(folder / "huge", "", off_t{1} << 30);
    MakeFile(folder / "largest", "", engine::Files::kLargestFile);
    const std::pair<const char*, const char*> kLinks[]{
        {"zero", "/dev/zero"}, {"urandom", "/dev/urandom"}, {"null", "/dev/null"}, {"dir", "/"}};
    for (const auto& [name, target] : kLinks) {
        std::filesystem::create_symlink(target, folder / name);
    }

    // Hides the fixture's `held` and holds the folder above it, where the files were planted. The
    // two are different folders, so their locks don't meet.
    HeldFiles held{folder.Path()};
    DiskFiles& data = held.files;
    EXPECT_EQ(data.Read("largest").size(), engine::Files::kLargestFile);
    for (const char* name : {"pipe", "huge", "zero", "urandom", "null", "dir"}) {
        // Reading on another thread lets the test notice a read that blocks.
        auto read = std::async(std::launch::async, [&] { return data.Read(name); });
        if (read.wait_for(5s) != std::future_status::ready) {
            ADD_FAILURE() << name << " is waited for";
            // Opening the pipe's other end wakes a blocked reader. Without it, get() below would
            // wait forever.
            close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
        }
        EXPECT_THROW(read.get(), engine::FormatError) << name;
    }
}

TEST_F(DiskFilesTest, ASaveOpensNothingThatStoodThereAndCopiesDoNotMeet) {
    std::filesystem::create_directories(folder / "elsewhere");
    const std::string target = folder / "elsewhere/precious";
    // As two copies would on a folder whose file system has no locks.
    FolderLock lock{folder / "data"};
    // Both share one lock, since a second FolderLock on the same folder would be refused.
    DiskFiles own{lock};
    DiskFiles other{lock};
    Save(own, "game", "first");
    // A save that opened either of these names would write through the link into `precious`.
    for (const char* planted : {"game.tmp", "game.new"}) {
        std::filesystem::create_symlink(target, folder / ("data/" + std::string(planted)));
    }
    MakeFile(target, "kept");

    const std::string mine = own.WriteNew("game", "mine");
    const std::string theirs = other.WriteNew("game", "theirs");
    EXPECT_NE(mine, theirs);
    // Both temporary files exist at once, and the last Rename decides: "mine" replaces "theirs".
    other.Rename(theirs, "game");
    own.Rename(mine, "game");
    EXPECT_EQ(own.Read("game"), "mine");
    EXPECT_EQ(platform::ReadFile(target), "kept");
}

// Whatever process they are named for, since no other copy can be writing in a folder that is
// held. Nothing else goes, however it is named.
TEST_F(DiskFilesTest, StartingRemovesOnlyTheTemporaryFilesOfItsOwnFiles) {
    const std::string data = folder / "data";
    std::filesystem::create_directories(data);
    // A run that ended as it saved.
    HeldFiles{data}.files.WriteNew("vornel", "being written");
    std::vector<std::string> own;
    for (const std::string_view name : DiskFiles::kOwnFiles) {
        // A temporary name is the file's own name, a process number, eight lowercase hex digits
        // and .tmp. Both this process's number and another must be removed.
        own.push_back(fmt::format("{}.{}-0000ab12.tmp", name, getpid()));
        own.push_back(fmt::format("{}.1-deadbeef.tmp", name));
    }
    // Each differs from that pattern somewhere: "game" is not in kOwnFiles, DEADBEEF is uppercase,
    // "dead" has four digits, and "x" is no process number.
    const std::vector<std::string> others = {"notes.tmp",
                                             "weird name.tmp",
                                             "vornel.tmp",
                                             "game.1-deadbeef.tmp",
                                             "vornel.1-DEADBEEF.tmp",
                                             "vornel.1-dead.tmp",
                                             "vornel.x-deadbeef.tmp",
                                             "vornel.-deadbeef.tmp",
                                             "vornel",
                                             "preferences.json.damaged",
                                             "deck.sendavo.1-deadbeef.tmp.old"};
    for (const auto& name : own) MakeFile(std::filesystem::path{data} / name);
    for (const auto& name : others) MakeFile(std::filesystem::path{data} / name);
    MakeFile(folder / "game");
    // The link's name fits the pattern, so the link must go, but the file it leads to must stay.
    std::filesystem::create_symlink(folder / "game", data + "/ostrane.2-00000000.tmp");

    // The removal happens as this is constructed, so the folder is listed only afterwards.
    const HeldFiles starting{data};
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        left.push_back(entry.path().filename());
    }
    std::vector<std::string> expected = others;
    // Holding the folder leaves the lock's own file there too.
    expected.emplace_back(FolderLock::kLockFile);
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(expected));
    EXPECT_TRUE(std::filesystem::exists(folder / "game"));
}

}  // namespace
}  // namespace platform
