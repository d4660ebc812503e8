#include "platform/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "platform/terminal_text.h"

namespace platform {
namespace {

/// Whoever runs a copy, it can open the file to lock it, whatever its umask.
constexpr mode_t kLockFileMode = 0644;
/// How often the file `lock` may be replaced between opening and locking it, or be one that this
/// user may not open yet, before a copy gives up.
constexpr int kAttemptsToTake = 8;
/// A copy that has just made the file `lock` gives it its mode at once.
constexpr std::chrono::milliseconds kWhileItsModeIsSet{5};

std::string InUse(std::string_view folder) {
    return fmt::format("Card Table is already open with the data folder {}.", folder);
}

std::string_view WithoutClosingSlash(std::string_view folder) {
    if (folder.size() > 1 && folder.ends_with('/')) folder.remove_suffix(1);
    return folder;
}

std::string Why(int error) { return std::strerror(error); }

std::string WhyNotOpened(const std::string& folder, const std::error_code& makeError,
                         int openError) {
    // With a closing slash, the name is of whatever the link leads to.
    const std::filesystem::path name{WithoutClosingSlash(folder)};
    std::error_code unknown;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(name, unknown)) &&
        !std::filesystem::exists(name, unknown)) {
        return fmt::format("it is a link to {}, which leads nowhere",
                           std::filesystem::read_symlink(name, unknown).string());
    }
    return makeError ? "cannot make it: " + makeError.message()
                     : "cannot open it: " + Why(openError);
}

/// What came of taking a lock.
struct Taking {
    enum Outcome {
        Held,
        /// Another copy holds it.
        InUse,
        /// The file system has none.
        NoLocks,
        /// No file can be made in the folder.
        NothingCanBeMade,
        /// The file `lock` that stands there cannot be locked.
        Unusable,
    };

    Outcome outcome;
    std::string why;
    /// The file `lock`, when it is held.
    int file = -1;
};

/// `what` is what could not be locked, as the reason's subject.
Taking LockFailure(int error, std::string_view what) {
    if (error == EWOULDBLOCK) return {Taking::InUse, ""};
    if (error == ENOLCK || error == EOPNOTSUPP) return {Taking::NoLocks, Why(error)};
    return {Taking::Unusable, fmt::format("{} cannot be locked: {}", what, Why(error))};
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// What came of opening the file `lock`: the file, or no file and the failure, or neither where
/// another attempt is worth it.
struct Opening {
    int file = -1;
    std::optional<Taking> failure;
};

/// Opens the file `lock` in `folder` to lock it, making it where there is none.
Opening OpenLockFile(int folder, bool isLastAttempt) {
    struct stat named {};
    if (fstatat(folder, FolderLock::kLockFile, &named, AT_SYMLINK_NOFOLLOW) != 0) {
        const int made = errno != ENOENT
                             ? -1
                             : openat(folder, FolderLock::kLockFile,
                                      O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kLockFileMode);
        if (made >= 0) fchmod(made, kLockFileMode);
        // Where another copy made it meanwhile, it is opened as it stands.
        if (made < 0 && errno == EEXIST) return {};
        if (made < 0) return {-1, Taking{Taking::NothingCanBeMade, Why(errno)}};
        return {made};
    }
    if (S_ISLNK(named.st_mode)) return {-1, Taking{Taking::Unusable, "its file lock is a link"}};
    if (!S_ISREG(named.st_mode)) {
        return {-1, Taking{Taking::Unusable, "its file lock is no regular file"}};
    }
    // The lock of a network file system takes an opening that may write; a copy run by another
    // user, who may only read it, needs none on a local one.
    constexpr int kOpening = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int file = openat(folder, FolderLock::kLockFile, O_RDWR | kOpening);
    if (file < 0 && errno == EACCES)
        file = openat(folder, FolderLock::kLockFile, O_RDONLY | kOpening);
    if (file >= 0 || errno == ENOENT) return {file};
    // A copy run by another user may have made it a moment ago, and not yet opened it to all.
    if (errno == EACCES && !isLastAttempt) {
        std::this_thread::sleep_for(kWhileItsModeIsSet);
        return {};
    }
    return {-1, Taking{Taking::Unusable, "its file lock cannot be opened: " + Why(errno)}};
}

/// Locks the file `lock` in `folder`. The name may lead elsewhere between any two steps, so the
/// file is held only once it is locked and still at the name.
Taking TakeLockFile(int folder) {
    for (int attempt = 1; attempt <= kAttemptsToTake; ++attempt) {
        const Opening opening = OpenLockFile(folder, attempt == kAttemptsToTake);
        if (opening.failure) return *opening.failure;
        if (opening.file < 0) continue;
        if (flock(opening.file, LOCK_EX | LOCK_NB) != 0) {
            Taking failure = LockFailure(errno, "its file lock");
            close(opening.file);
            return failure;
        }
        struct stat named {};
        struct stat held {};
        if (fstatat(folder, FolderLock::kLockFile, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            fstat(opening.file, &held) == 0 && IsSameFile(named, held)) {
            return {Taking::Held, "", opening.file};
        }
        close(opening.file);
    }
    return {Taking::Unusable, "its file lock keeps being replaced"};
}

}  // namespace

FolderInUse::FolderInUse(std::string_view folder)
    : std::runtime_error(InUse(WithoutClosingSlash(folder))),
      forTerminal(InUse(ShellQuoted(WithoutClosingSlash(folder)))) {}

FolderLock::FolderLock(std::string folder) : folder_(std::move(folder)) {
    if (!folder_.empty() && Open()) Lock();
}

FolderLock::~FolderLock() {
    if (lockFile_ >= 0) close(lockFile_);
    if (descriptor_ >= 0) close(descriptor_);
}

bool FolderLock::Open() {
    std::error_code makeError;
    std::filesystem::create_directories(folder_, makeError);
    // Without O_CLOEXEC a program that the app starts would hold the lock after the app ends.
    descriptor_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Its files can still be reached through an opening that needs no permission to read.
    if (descriptor_ < 0 && errno == EACCES) {
        descriptor_ = open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    if (descriptor_ >= 0) return true;
    engine::LogWarning(fmt::format("nothing will be saved in the data folder {}: {}", folder_,
                                   WhyNotOpened(folder_, makeError, errno)));
    return false;
}

// A folder opened without reading it cannot be locked itself, so what every copy holds is the
// file `lock`. The lock on the folder, where the system takes it, keeps out as well a copy that
// cannot make that file, in a folder that cannot be written, and readers of older makes, which
// lock only the folder.
void FolderLock::Lock() {
    const bool isReadable = (fcntl(descriptor_, F_GETFL) & O_PATH) == 0;
    Taking taking{Taking::Held, ""};
    if (isReadable && flock(descriptor_, LOCK_EX | LOCK_NB) != 0) taking = LockFailure(errno, "it");
    // Any other failure to lock the folder itself, as on a network file system, leaves it to the
    // file `lock`.
    if (taking.outcome == Taking::Held || taking.outcome == Taking::Unusable) {
        taking = TakeLockFile(descriptor_);
    }
    switch (taking.outcome) {
        case Taking::Held:
            lockFile_ = taking.file;
            hold_ = Hold::Held;
            return;
        case Taking::InUse: RefuseAsInUse();
        case Taking::NoLocks:
            hold_ = Hold::WithoutLocks;
            engine::LogWarning(
                fmt::format("the data folder {} is not locked, since its file system has no "
                            "locks, so another copy of the app could use it at the same time: {}",
                            folder_, taking.why));
            return;
        case Taking::NothingCanBeMade:
            hold_ = Hold::Unsure;
            SayUnwritable(taking.why);
            return;
        case Taking::Unusable:
            hold_ = Hold::Unsure;
            engine::LogWarning(fmt::format(
                "nothing will be saved in the data folder {}, since it cannot be locked: {}",
                folder_, taking.why));
            return;
    }
}

void FolderLock::ConfirmHeld() {
    if (descriptor_ < 0) throw engine::NotSavedError("there is no data folder");
    struct stat held {};
    // A deleted folder can hold no new file.
    if (fstat(descriptor_, &held) == 0 && held.st_nlink == 0) {
        if (!std::exchange(hasSaidDeleted_, true)) {
            engine::LogWarning(
                fmt::format("the data folder {} was deleted while the app was open, so nothing "
                            "more will be saved until it starts again",
                            folder_));
        }
        throw engine::NotSavedError(fmt::format("the data folder {} was deleted", folder_));
    }
    if (hold_ == Hold::Held) ConfirmTheLockFile();
    if (hold_ != Hold::Held && hold_ != Hold::WithoutLocks) {
        throw engine::NotSavedError(fmt::format("nothing is saved in the data folder {}", folder_));
    }
    SayWhereTheFolderIs();
}

// Another copy may have made a file `lock` anew where this one's went, and read and written the
// files since, even if that file has gone too; so a copy that has lost its file saves no more.
void FolderLock::ConfirmTheLockFile() {
    struct stat named {};
    struct stat held {};
    const bool isNamed = fstatat(descriptor_, kLockFile, &named, AT_SYMLINK_NOFOLLOW) == 0;
    // Such as a folder that this user may no longer search, which may be given back.
    if (!isNamed && errno != ENOENT) RefuseUnwritable(errno);
    if (isNamed && fstat(lockFile_, &held) == 0 && IsSameFile(named, held)) return;
    hold_ = Hold::Lost;
    engine::LogWarning(
        fmt::format("the file {}/{}, which kept other copies of the app out of the data folder, "
                    "was deleted or replaced while the app was open, so another copy may have "
                    "taken the folder, and nothing more will be saved until it starts again",
                    folder_, kLockFile));
}

// The folder is used wherever it goes, since another copy may hold whatever its name leads to now.
void FolderLock::SayWhereTheFolderIs() {
    struct stat held {};
    struct stat named {};
    const bool isAtItsName = fstat(descriptor_, &held) == 0 && stat(folder_.c_str(), &named) == 0 &&
                             IsSameFile(held, named);
    if (isAtItsName || std::exchange(hasSaidMoved_, true)) return;
    std::array<char, 4096> place{};
    const std::string link = fmt::format("/proc/self/fd/{}", descriptor_);
    const ssize_t length = readlink(link.c_str(), place.data(), place.size());
    engine::LogWarning(
        fmt::format("the name {} no longer leads to the data folder that the app opened, so it "
                    "goes on saving in that folder, which is now {}",
                    folder_, length > 0 ? std::string(place.data(), length) : "unknown"));
}

void FolderLock::RefuseUnwritable(int cause) {
    SayUnwritable(Why(cause));
    throw engine::NotSavedError(
        fmt::format("the data folder {} cannot be written: {}", folder_, Why(cause)));
}

// Whoever would log each failed save is spared the same reason every time.
void FolderLock::SayUnwritable(std::string_view why) {
    if (std::exchange(hasSaidUnwritable_, true)) return;
    engine::LogWarning(fmt::format(
        "nothing can be saved in the data folder {}, since no file can be made there: {}", folder_,
        why));
}

void FolderLock::RefuseAsInUse() {
    if (lockFile_ >= 0) close(std::exchange(lockFile_, -1));
    close(std::exchange(descriptor_, -1));
    throw FolderInUse(folder_);
}

}  // namespace platform
