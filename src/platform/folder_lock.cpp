#include "platform/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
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
    int locked = descriptor_;
    if ((fcntl(descriptor_, F_GETFL) & O_PATH) != 0) {
        // A lock on an O_PATH opening fails, and the folder cannot be opened otherwise.
        lockFile_ = openat(descriptor_, kLockFile,
                           O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        locked = lockFile_;
    }
    if (locked >= 0 && flock(locked, LOCK_EX | LOCK_NB) == 0) return true;

    const int cause = errno;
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
