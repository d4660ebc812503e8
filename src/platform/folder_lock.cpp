#include "platform/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/base/log.h"
#include "platform/terminal_text.h"

namespace platform {
namespace {

std::string InUse(std::string_view folder) {
    return fmt::format("Card Table is already open with the data folder {}.", folder);
}

std::string_view WithoutClosingSlash(std::string_view folder) {
    if (folder.size() > 1 && folder.ends_with('/')) folder.remove_suffix(1);
    return folder;
}

/// Whether a process holds the system's lock on the file that `descriptor` opened, as the system
/// lists them. The opening may be one that cannot itself be locked.
bool IsLockedAlready(int descriptor) {
    struct stat file {};
    if (fstat(descriptor, &file) != 0) return false;
    std::FILE* const locks = std::fopen("/proc/locks", "re");
    if (!locks) return false;
    // Such as "3: FLOCK  ADVISORY  WRITE 4711 08:01:1234 0 EOF", the device in hexadecimal; one
    // that waits has "->" after its number, and is passed over.
    bool isLocked = false;
    std::array<char, 256> line{};
    while (!isLocked && std::fgets(line.data(), int(line.size()), locks)) {
        unsigned deviceMajor = 0;
        unsigned deviceMinor = 0;
        unsigned long inode = 0;
        std::array<char, 8> kind{};
        isLocked = std::sscanf(line.data(), "%*d: %7s ADVISORY WRITE %*d %x:%x:%lu", kind.data(),
                               &deviceMajor, &deviceMinor, &inode) == 4 &&
                   std::string_view{kind.data()} == "FLOCK" && deviceMajor == major(file.st_dev) &&
                   deviceMinor == minor(file.st_dev) && inode == file.st_ino;
    }
    std::fclose(locks);
    return isLocked;
}

}  // namespace

FolderInUse::FolderInUse(std::string_view folder)
    : std::runtime_error(InUse(WithoutClosingSlash(folder))),
      forTerminal(InUse(ShellQuoted(WithoutClosingSlash(folder)))) {}

FolderLock::FolderLock(std::string folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    std::error_code makeError;
    std::filesystem::create_directories(folder_, makeError);
    // Without O_CLOEXEC a program that the app starts would hold the lock after the app ends.
    descriptor_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Its files can still be reached through an opening that needs no permission to read.
    if (descriptor_ < 0 && errno == EACCES) {
        descriptor_ = open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    if (descriptor_ < 0) {
        const std::string why = makeError ? "cannot make it: " + makeError.message()
                                          : std::string{"cannot open it: "} + std::strerror(errno);
        engine::LogWarning(
            fmt::format("nothing will be saved in the data folder {}: {}", folder_, why));
        return;
    }
    isHeld_ = Lock();
}

/// Whether the folder is held. Throws `FolderInUse` when another copy holds it.
bool FolderLock::Lock() {
    // A copy that cannot read the folder cannot lock it either, and holds the file `lock` in it
    // instead. So that copies of both kinds keep each other out, one that can read it holds that
    // file too where there is one, and one that cannot looks for a lock on the folder itself.
    const bool isReadable = (fcntl(descriptor_, F_GETFL) & O_PATH) == 0;
    int cause = 0;
    // The folder is locked before the file is looked for, and the file before the folder's lock.
    if (isReadable && flock(descriptor_, LOCK_EX | LOCK_NB) != 0) cause = errno;
    if (cause == 0) {
        lockFile_ = openat(
            descriptor_, kLockFile,
            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (isReadable ? 0 : O_CREAT), 0666);
        if (lockFile_ < 0 && !isReadable) cause = errno;
    }
    if (cause == 0 && lockFile_ >= 0 && flock(lockFile_, LOCK_EX | LOCK_NB) != 0) cause = errno;
    if (cause == 0 && !isReadable && IsLockedAlready(descriptor_)) cause = EWOULDBLOCK;
    if (cause == 0) return true;

    if (cause == EWOULDBLOCK) {
        close(std::exchange(descriptor_, -1));
        if (lockFile_ >= 0) close(std::exchange(lockFile_, -1));
        throw FolderInUse(folder_);
    }
    engine::LogWarning(
        fmt::format("the data folder {} is not locked, so another copy of the "
                    "app could use it at the same time: {}",
                    folder_, std::strerror(cause)));
    return false;
}

FolderLock::~FolderLock() {
    if (lockFile_ >= 0) close(lockFile_);
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace platform
