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
#include <optional>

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

/// Empty where a second copy started on `folder` is refused.
std::string KeptOut(const std::string& folder) {
    try {
        const FolderLock second{folder};
        return "a second copy took the folder";
    } catch (const FolderInUse&) {
        return "";
    }
}

/// Saves as the app does, and gives what came of it.
std::string Save(FolderLock& lock, const std::string& name = "game") {
    try {
        DiskFiles files{lock};
        files.Rename(files.WriteNew(name, "saved"), name);
        return "saved";
    } catch (const engine::NotSavedError&) {
        return "not saved";
    }
}

/// Takes the system's lock on `path`, as another copy of the app holds the file `lock`.
struct LockedFile {
    explicit LockedFile(const std::string& path)
        : descriptor(open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644)) {
        EXPECT_EQ(flock(descriptor, LOCK_EX | LOCK_NB), 0) << path;
    }
    ~LockedFile() { close(descriptor); }
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    int descriptor;
};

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
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename());
        }
        EXPECT_THAT(names, testing::ElementsAre(FolderLock::kLockFile));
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
                      FolderLock first{folder};
                      if (!first.IsHeld()) return "not held";
                      if (!KeptOut(folder).empty()) return KeptOut(folder);
                      if (Save(first) != "saved") return "not saved";
                  }
                  if (!FolderLock{folder}.IsHeld()) return "not held after the first has gone";
                  return warnings.lines.empty() ? "" : warnings.lines[0];
              }),
              "");
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    EXPECT_TRUE(std::filesystem::exists(scratch / "data/game"));
}

// A copy that can read the folder and one that cannot both lock the file `lock`, which every user
// can open whatever the umask of the copy that made it: whichever comes first keeps the other out.
TEST(FolderLock, KeepsOutACopyThatCanReadTheFolderAndOneThatCannotAlike) {
    if (getuid() != 0) GTEST_SKIP() << "it takes a second user, whom only root can become";
    const desktop::TemporaryFolder scratch;
    const std::string folder = scratch / "data";
    std::filesystem::create_directories(folder);
    ASSERT_EQ(chmod(scratch.Path().c_str(), 0711), 0);
    // Its owner may read it, and nobody else.
    ASSERT_EQ(chmod(folder.c_str(), 0733), 0);
    {
        const mode_t umaskWas = umask(077);
        const FolderLock reader{folder};
        umask(umaskWas);
        ASSERT_TRUE(reader.IsHeld());
        struct stat lock {};
        ASSERT_EQ(stat((scratch / "data/lock").c_str(), &lock), 0);
        EXPECT_EQ(lock.st_mode & 0777, 0644U);
        EXPECT_EQ(AsAUserWhomPermissionsBind([&] { return KeptOut(folder); }), "")
            << "the reader came first";
    }
    {
        // As a copy that cannot read the folder holds it.
        const LockedFile lock{scratch / "data/lock"};
        EXPECT_EQ(KeptOut(folder), "") << "the copy that cannot read came first";
    }
    EXPECT_TRUE(FolderLock{folder}.IsHeld());
}

// The copy knows before each write whether it still holds the folder. Whatever became of its file
// `lock`, another copy may have made one in its place, and read and written the files since, even
// if that one has gone too.
TEST(FolderLock, SavesNothingMoreOnceItsFileLockIsDeletedOrReplaced) {
    namespace fs = std::filesystem;
    std::optional<LockedFile> another;
    const std::pair<const char*, std::function<void(const std::string& lock)>> kFates[] = {
        {"deleted", [](const std::string& lock) { fs::remove(lock); }},
        {"deleted, made and held by another copy",
         [&](const std::string& lock) {
             fs::remove(lock);
             another.emplace(lock);
         }},
        {"deleted, made by another copy and deleted",
         [](const std::string& lock) {
             fs::remove(lock);
             LockedFile{lock};
             fs::remove(lock);
         }},
        {"replaced by a link",
         [](const std::string& lock) {
             fs::remove(lock);
             fs::create_symlink("/nowhere", lock);
         }},
        {"replaced by a folder",
         [](const std::string& lock) {
             fs::remove(lock);
             fs::create_directory(lock);
         }},
    };
    for (const auto& [what, befall] : kFates) {
        const desktop::TemporaryFolder folder;
        const Warnings warnings;
        FolderLock lock{folder.Path()};
        ASSERT_EQ(Save(lock), "saved") << what;
        befall(folder / FolderLock::kLockFile);
        EXPECT_EQ(Save(lock), "not saved") << what;
        EXPECT_EQ(Save(lock, "other"), "not saved") << what;
        DiskFiles files{lock};
        EXPECT_THROW(files.Rename("game", "moved"), engine::NotSavedError) << what;
        EXPECT_THROW(files.Remove("game"), engine::NotSavedError) << what;
        EXPECT_EQ(platform::ReadFile(folder / "game"), "saved") << what;
        EXPECT_FALSE(fs::exists(folder / "other")) << what;
        EXPECT_THAT(warnings.lines,
                    testing::ElementsAre(HasSubstr(
                        "lock, which kept other copies of the app out of the data folder, was "
                        "deleted or replaced while the app was open")))
            << what;
        another.reset();
    }
}

// As when its rights are given back: the file `lock` is the copy's own all along.
TEST(FolderLock, AFolderThatCannotBeSearchedForAWhileIsSavedInAgainAfter) {
    const desktop::TemporaryFolder scratch;
    ASSERT_EQ(chmod(scratch.Path().c_str(), 0777), 0);
    const std::string folder = scratch / "data";
    EXPECT_EQ(AsAUserWhomPermissionsBind([&]() -> std::string {
                  const Warnings warnings;
                  FolderLock lock{folder};
                  if (Save(lock) != "saved") return "not saved at first";
                  chmod(folder.c_str(), 0);
                  if (Save(lock) != "not saved") return "saved in a folder that cannot be searched";
                  chmod(folder.c_str(), 0700);
                  if (Save(lock, "other") != "saved") return "not saved once it can be again";
                  return warnings.lines.size() == 1 ? warnings.lines[0] : "not one warning";
              }),
              "nothing can be saved in the data folder " + folder +
                  ", since no file can be made there: Permission denied");
}

// Where it cannot be sure that no other copy holds the folder it writes nothing, not even a
// leftover's removal, for as long as it runs.
TEST(FolderLock, AFileLockThatCannotBeTakenSavesNothingAndSaysWhyOnce) {
    namespace fs = std::filesystem;
    const desktop::TemporaryFolder scratch;
    const std::string folder = scratch / "data";
    const std::string lock = scratch / "data/lock";
    const std::string leftover = scratch / "data/vornel.1-00000001.tmp";
    const std::pair<std::function<void()>, const char*> kLocks[] = {
        {[&] { fs::create_symlink("/nowhere", lock); }, "its file lock is a link"},
        {[&] { fs::create_directory(lock); }, "its file lock is no regular file"},
        {[&] { ASSERT_EQ(mkfifo(lock.c_str(), 0666), 0); }, "its file lock is no regular file"},
        {[&] {
             std::ofstream{lock};
             ASSERT_EQ(chmod(lock.c_str(), 0000), 0);
         },
         "its file lock cannot be opened: Permission denied"},
    };
    ASSERT_EQ(chmod(scratch.Path().c_str(), 0711), 0);
    for (const auto& [plant, why] : kLocks) {
        fs::create_directories(folder);
        ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
        plant();
        std::ofstream{leftover} << "left";
        EXPECT_EQ(AsAUserWhomPermissionsBind([&]() -> std::string {
                      const Warnings warnings;
                      FolderLock unsure{folder};
                      if (unsure.IsHeld()) return "held";
                      for (int save = 0; save < 3; ++save) {
                          if (Save(unsure) != "not saved") return "saved";
                      }
                      if (!fs::exists(leftover)) return "a leftover was removed";
                      // Another copy may have made a file lock and left meanwhile.
                      fs::remove(lock);
                      if (Save(unsure) != "not saved") return "saved once the file lock was gone";
                      return warnings.lines.size() == 1 ? warnings.lines[0] : "not one warning";
                  }),
                  "nothing will be saved in the data folder " + folder +
                      ", since it cannot be locked: " + why);
        fs::remove_all(folder);
    }
}

TEST(FolderLock, AFolderInWhichNothingCanBeMadeSaysSoOnceWhateverTheReason) {
    const desktop::TemporaryFolder scratch;
    ASSERT_EQ(chmod(scratch.Path().c_str(), 0711), 0);
    const std::pair<mode_t, const char*> kModes[] = {
        {0555, "Permission denied"},
        {0111, "Permission denied"},
        {0222, "Permission denied"},
        {0000, "Permission denied"},
    };
    for (const auto& [kMode, why] : kModes) {
        const mode_t mode = kMode;
        const std::string folder = scratch / fmt::format("data{:o}", mode);
        std::filesystem::create_directories(folder);
        ASSERT_EQ(chmod(folder.c_str(), mode), 0);
        EXPECT_EQ(AsAUserWhomPermissionsBind([&]() -> std::string {
                      const Warnings warnings;
                      FolderLock lock{folder};
                      // A copy that can read it holds it all the same.
                      if ((mode & 04) && !KeptOut(folder).empty()) return KeptOut(folder);
                      for (int save = 0; save < 3; ++save) {
                          if (Save(lock) != "not saved") return "saved";
                      }
                      return warnings.lines.size() == 1
                                 ? warnings.lines[0]
                                 : fmt::format("{} warnings", warnings.lines.size());
                  }),
                  fmt::format("nothing can be saved in the data folder {}, since no file can be "
                              "made there: {}",
                              folder, why))
            << fmt::format("{:o}", mode);
    }
    const Warnings warnings;
    FolderLock lock{"/proc/self"};
    EXPECT_EQ(Save(lock), "not saved");
    EXPECT_EQ(Save(lock), "not saved");
    EXPECT_THAT(warnings.lines,
                testing::ElementsAre("nothing can be saved in the data folder /proc/self, since no "
                                     "file can be made there: No such file or directory"));
}

TEST(FolderLock, AFolderThatCannotBeMadeSaysWhyOnce) {
    const desktop::TemporaryFolder scratch;
    std::ofstream{scratch / "file"} << "in the way";
    const std::string closed = scratch / "closed";
    std::filesystem::create_directories(closed);
    std::filesystem::create_directory_symlink(scratch / "gone", scratch / "dangling");
    ASSERT_EQ(chmod(scratch.Path().c_str(), 0711), 0);
    ASSERT_EQ(chmod(closed.c_str(), 0555), 0);
    {
        const Warnings warnings;
        EXPECT_FALSE(FolderLock{scratch / "file/data"}.IsHeld());
        EXPECT_FALSE(FolderLock{scratch / "dangling"}.IsHeld());
        EXPECT_THAT(warnings.lines,
                    testing::ElementsAre(
                        "nothing will be saved in the data folder " + scratch / "file/data" +
                            ": cannot make it: Not a directory",
                        "nothing will be saved in the data folder " + scratch / "dangling" +
                            ": it is a link to " + scratch / "gone" + ", which leads nowhere"));
        EXPECT_FALSE(std::filesystem::exists(scratch / "gone"));

        // There is no folder to hold, and nothing can be written, which was said where it was
        // found.
        EXPECT_FALSE(FolderLock{""}.IsHeld());
        EXPECT_EQ(warnings.lines.size(), 2U);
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
