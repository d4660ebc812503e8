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

namespace platform {

FolderLock::FolderLock(std::string folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    const auto goUnlocked = [this](std::string_view why) {
        engine::LogWarning(
            fmt::format("the data folder {} is not locked, so another copy of the "
                        "app could use it at the same time: {}",
                        folder_, why));
    };
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // The folder itself is locked, since a file in it could be removed or replaced by anyone.
    // Without O_CLOEXEC a program that the app starts would hold the lock after the app ends.
    descriptor_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        goUnlocked(std::strerror(errno));
        return;
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;

    const int cause = errno;
    close(std::exchange(descriptor_, -1));
    if (cause == EWOULDBLOCK) {
        std::string_view name = folder_;
        if (name.size() > 1 && name.ends_with('/')) name.remove_suffix(1);
        throw FolderInUse(fmt::format("Card Table is already open with the data folder {}.", name));
    }
    goUnlocked(std::strerror(cause));
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace platform
