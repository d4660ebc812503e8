#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include "desktop/temporary_folder.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/storage/atomic_write.h"
#include "platform/folder_lock.h"
#include "platform/ports/disk_files.h"

// This program is linked with the calls below in place of the system's (tests/CMakeLists.txt), so
// that a test sees the steps of a save in the order that the system is asked for them, and can
// fail one of them.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_renameat(int fromFolder, const char* from, int toFolder, const char* to);
int __real_flock(int file, int operation);
ssize_t __wrap_write(int file, const void* bytes, size_t count);
int __wrap_fsync(int file);
int __wrap_renameat(int fromFolder, const char* from, int toFolder, const char* to);
int __wrap_flock(int file, int operation);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace platform {
namespace {

using testing::ElementsAre;

/// The steps taken on the files of one folder while it lives, in words.
class SaveSteps {
public:
    explicit SaveSteps(const std::string& folder)
        : folder_(std::filesystem::canonical(folder).string()) {
        watched = this;
    }
    ~SaveSteps() { watched = nullptr; }
    SaveSteps(const SaveSteps&) = delete;
    SaveSteps& operator=(const SaveSteps&) = delete;

    /// The one that is watched, if any.
    static inline SaveSteps* watched = nullptr;

    /// Each step but repeats of the one before.
    std::vector<std::string> steps;
    /// From the next write on, the folder's disk is full after half of what a write is given.
    bool isFillingUp = false;
    /// Its file system has no locks.
    bool hasNoLocks = false;

    /// Empty for a file outside the folder.
    std::string NameOf(int file) const {
        std::array<char, 4096> path{};
        const std::string link = fmt::format("/proc/self/fd/{}", file);
        const ssize_t length = readlink(link.c_str(), path.data(), path.size());
        const std::string name = length > 0 ? std::string(path.data(), length) : "";
        if (name == folder_) return "the folder";
        return name.starts_with(folder_ + '/') ? Named(name.substr(folder_.size() + 1)) : "";
    }
    static std::string Named(std::string_view name) {
        return name.ends_with(".tmp") ? "the new file" : std::string(name);
    }
    void Took(const std::string& step) {
        if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    /// How much of `count` bytes to write to the new file.
    ssize_t Room(size_t count) {
        if (!isFillingUp) return ssize_t(count);
        if (hasFilledUp_) return -1;
        hasFilledUp_ = true;
        return ssize_t(count / 2);
    }

private:
    std::string folder_;
    bool hasFilledUp_ = false;
};

}  // namespace
}  // namespace platform

using platform::SaveSteps;

// NOLINTBEGIN(bugprone-reserved-identifier)

ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    SaveSteps* const steps = SaveSteps::watched;
    const std::string name = steps ? steps->NameOf(file) : "";
    if (name.empty()) return __real_write(file, bytes, count);
    const ssize_t room = steps->Room(count);
    steps->Took(room < 0 ? "fail to write " + name : "write " + name);
    if (room >= 0) return __real_write(file, bytes, size_t(room));
    errno = ENOSPC;
    return -1;
}

int __wrap_fsync(int file) {
    SaveSteps* const steps = SaveSteps::watched;
    const std::string name = steps ? steps->NameOf(file) : "";
    if (!name.empty()) steps->Took("flush " + name);
    return __real_fsync(file);
}

int __wrap_renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    SaveSteps* const steps = SaveSteps::watched;
    if (steps && !steps->NameOf(fromFolder).empty()) {
        steps->Took(fmt::format("rename {} to {}", SaveSteps::Named(from), SaveSteps::Named(to)));
    }
    return __real_renameat(fromFolder, from, toFolder, to);
}

int __wrap_flock(int file, int operation) {
    SaveSteps* const steps = SaveSteps::watched;
    if (!steps || !steps->hasNoLocks || steps->NameOf(file).empty()) {
        return __real_flock(file, operation);
    }
    errno = ENOLCK;
    return -1;
}
// NOLINTEND(bugprone-reserved-identifier)

namespace platform {
namespace {

struct SaveStepsTest : testing::Test {
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    desktop::TemporaryFolder folder;
    FolderLock lock{folder.Path()};
    DiskFiles files{lock};
};

// A power cut at any moment leaves the old file or the whole new one: the new one is on disk
// before it takes the name, and the name before the save is done.
TEST_F(SaveStepsTest, ASaveIsWrittenFlushedRenamedAndThenTheFolderFlushed) {
    SaveSteps steps{folder.Path()};
    engine::WriteAtomically(files, "vornel", std::string(300'000, 'x'));
    EXPECT_THAT(steps.steps, ElementsAre("write the new file", "flush the new file",
                                         "rename the new file to vornel", "flush the folder"));
    EXPECT_EQ(files.Read("vornel"), std::string(300'000, 'x'));
}

TEST_F(SaveStepsTest, AWriteThatFailsPartwayLeavesTheOldFileWholeAndIsReported) {
    engine::WriteAtomically(files, "vornel", "the old game");
    SaveSteps steps{folder.Path()};
    steps.isFillingUp = true;
    try {
        engine::WriteAtomically(files, "vornel", std::string(300'000, 'x'));
        ADD_FAILURE() << "a save on a full disk was taken for a whole one";
    } catch (const engine::IoError& error) {
        // Which is logged, unlike a folder in which nothing is saved at all.
        EXPECT_EQ(typeid(error), typeid(engine::IoError));
        EXPECT_THAT(error.what(), testing::HasSubstr("No space left on device"));
    }
    EXPECT_THAT(steps.steps, ElementsAre("write the new file", "fail to write the new file"));
    EXPECT_EQ(files.Read("vornel"), "the old game");
    EXPECT_THAT(Names(), testing::UnorderedElementsAre("vornel", FolderLock::kLockFile));
}

// As on a network file system without its service of locks: the copy plays and saves, and leaves
// the leftovers of running processes, which may be copies saving there.
TEST(AFileSystemWithoutLocks, IsUsedUnlockedAndKeepsTheLeftoversOfProcessesThatRun) {
    const desktop::TemporaryFolder folder;
    const std::string running = fmt::format("vornel.{}-00000001.tmp", getpid());
    // Beyond any number that the system gives a process.
    const std::string ended = "vornel.999999999-00000001.tmp";
    for (const std::string& name : {running, ended}) {
        close(open((folder / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    }
    SaveSteps steps{folder.Path()};
    steps.hasNoLocks = true;
    std::vector<std::string> warnings;
    const engine::LogListener log{[&](engine::LogType type, std::string_view line) {
        if (type == engine::LogType::Warning) warnings.emplace_back(line);
    }};

    FolderLock lock{folder.Path()};
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_TRUE(lock.HasNoLocks());
    DiskFiles files{lock};
    engine::WriteAtomically(files, "vornel", "saved");
    EXPECT_EQ(files.Read("vornel"), "saved");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename());
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("vornel", running));
    EXPECT_THAT(warnings, ElementsAre("the data folder " + folder.Path() +
                                      " is not locked, since its file system has no locks, so "
                                      "another copy of the app could use it at the same time: No "
                                      "locks available"));
}

}  // namespace
}  // namespace platform
