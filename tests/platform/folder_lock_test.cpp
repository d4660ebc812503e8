#include "platform/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "desktop/temporary_folder.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "platform/ports/disk_files.h"

namespace platform {
namespace {

using testing::HasSubstr;

/// The warnings that are logged while it lives.
struct Warnings {
    std::vector<std::string> lines;
    const engine::LogListener log{[this](engine::LogType type, std::string_view line) {
        if (type == engine::LogType::Warning) lines.emplace_back(line);
    }};
};

/// Runs `test` in a child process as a user whom permissions bind: as nobody where the tests run
/// as root, who may read and write anywhere. Gives what `test` gives, which is empty when it found
/// nothing wrong.
std::string AsAUserWhomPermissionsBind(const std::function<std::string()>& test) {
    std::FILE* const answer = std::tmpfile();
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        const bool isBound = getuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 &&
                                               setuid(kNobody) == 0);
        const std::string found = isBound ? test() : "cannot become nobody";
        std::fputs(found.c_str(), answer);
        std::fflush(answer);
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::string found(4096, '\0');
    std::rewind(answer);
    found.resize(std::fread(found.data(), 1, found.size(), answer));
    std::fclose(answer);
    return WIFEXITED(status) ? found : "the child process crashed";
}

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

// Such a folder cannot be opened to lock it, but its files can be reached.
TEST(FolderLock, HoldsAFolderThatCanBeWrittenButNotRead) {
    const desktop::TemporaryFolder scratch;
    const std::string folder = scratch / "data";
    std::filesystem::create_directories(folder);
    ASSERT_EQ(chmod(scratch.Path().c_str(), 0711), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0333), 0);

    EXPECT_EQ(AsAUserWhomPermissionsBind([&]() -> std::string {
                  const Warnings warnings;
                  {
                      const FolderLock first{folder};
                      if (!first.IsHeld()) return "not held";
                      try {
                          const FolderLock second{folder};
                          return "a second copy took the folder";
                      } catch (const FolderInUse&) {
                      }
                      DiskFiles files{first};
                      files.Rename(files.WriteNew("game", "saved"), "game");
                      if (files.Read("game") != "saved") return "not saved";
                  }
                  if (!FolderLock{folder}.IsHeld()) return "not held after the first has gone";
                  return warnings.lines.empty() ? "" : warnings.lines[0];
              }),
              "");
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    EXPECT_TRUE(std::filesystem::exists(scratch / "data/game"));
}

// A copy that can read the folder locks it, and one that cannot locks its file `lock`: whichever
// comes first keeps the other out.
TEST(FolderLock, KeepsOutACopyThatCanReadTheFolderAndOneThatCannotAlike) {
    const desktop::TemporaryFolder scratch;
    const std::string folder = scratch / "data";
    std::filesystem::create_directories(folder);
    ASSERT_EQ(chmod(scratch.Path().c_str(), 0711), 0);
    // Its owner may read it, and nobody else.
    ASSERT_EQ(chmod(folder.c_str(), 0733), 0);
    const auto isKeptOut = [&] {
        try {
            const FolderLock second{folder};
            return std::string{"a second copy took the folder"};
        } catch (const FolderInUse&) {
            return std::string{};
        }
    };
    {
        const FolderLock reader{folder};
        ASSERT_TRUE(reader.IsHeld());
        EXPECT_EQ(AsAUserWhomPermissionsBind(isKeptOut), "") << "the reader came first";
    }
    {
        // As a copy that cannot read the folder holds it.
        const int lock =
            open((scratch / "data/lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(isKeptOut(), "") << "the copy that cannot read came first";
        close(lock);
    }
    EXPECT_TRUE(FolderLock{folder}.IsHeld());
}

TEST(FolderLock, AFolderThatCanBeReadButNotWrittenIsHeldAndSaysOnceThatNothingIsSaved) {
    const desktop::TemporaryFolder scratch;
    const std::string folder = scratch / "data";
    std::filesystem::create_directories(folder);
    ASSERT_EQ(chmod(scratch.Path().c_str(), 0711), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);

    EXPECT_EQ(AsAUserWhomPermissionsBind([&]() -> std::string {
                  const Warnings warnings;
                  const FolderLock lock{folder};
                  if (!lock.IsHeld()) return "not held";
                  DiskFiles files{lock};
                  for (int save = 0; save < 3; ++save) {
                      try {
                          files.WriteNew("game", "saved");
                          return "saved";
                      } catch (const engine::NotSavedError&) {
                      }
                  }
                  if (warnings.lines.size() != 1)
                      return fmt::format("{} warnings", warnings.lines.size());
                  return warnings.lines[0];
              }),
              "nothing can be saved in the data folder " + folder +
                  ", which cannot be written: Permission denied");
}

TEST(FolderLock, AFolderThatCannotBeMadeSaysWhyOnce) {
    const desktop::TemporaryFolder scratch;
    std::ofstream{scratch / "file"} << "in the way";
    const std::string closed = scratch / "closed";
    std::filesystem::create_directories(closed);
    ASSERT_EQ(chmod(scratch.Path().c_str(), 0711), 0);
    ASSERT_EQ(chmod(closed.c_str(), 0555), 0);
    {
        const Warnings warnings;
        EXPECT_FALSE(FolderLock{scratch / "file/data"}.IsHeld());
        ASSERT_EQ(warnings.lines.size(), 1U);
        EXPECT_THAT(warnings.lines[0], HasSubstr("nothing will be saved in the data folder"));
        EXPECT_THAT(warnings.lines[0], HasSubstr("file/data: cannot make it: Not a directory"));

        // There is no folder to hold, and nothing can be written, which was said where it was
        // found.
        EXPECT_FALSE(FolderLock{""}.IsHeld());
        EXPECT_EQ(warnings.lines.size(), 1U);
    }
    // The reason is the making's, not that of the opening that follows it.
    EXPECT_THAT(AsAUserWhomPermissionsBind([&] {
                    const Warnings warnings;
                    FolderLock{closed + "/data"};
                    return warnings.lines.size() == 1 ? warnings.lines[0] : "not one warning";
                }),
                HasSubstr("closed/data: cannot make it: Permission denied"));
}

}  // namespace
}  // namespace platform
