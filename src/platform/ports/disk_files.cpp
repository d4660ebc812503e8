#include "platform/ports/disk_files.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "platform/folder_lock.h"
#include "platform/owned.h"

namespace platform {
namespace {

[[noreturn]] void Fail(std::string_view action, const std::string& path) {
    const int error = errno;
    const std::string message = fmt::format("cannot {} {}: {}", action, path, std::strerror(error));
    if (error == ENOENT || (error == ENOTDIR && action == "read")) {
        throw engine::FileNotFoundError(message);
    }
    throw engine::IoError(message);
}

struct OpenFile {
    OpenFile(int folder, const std::string& name, int flags)
        : descriptor(openat(folder, name.c_str(), flags | O_CLOEXEC, 0666)) {}
    explicit OpenFile(int opened) : descriptor(opened) {}
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int descriptor;
};

constexpr std::string_view kTemporaryEnd = ".tmp";

/// A file that `WriteNew` makes is named for its process: NAME.PID-RANDOM.tmp.
std::string TemporaryName(const std::string& name) {
    static std::minstd_rand random{std::random_device{}()};
    return fmt::format("{}.{}-{:08x}{}", name, getpid(), random(), kTemporaryEnd);
}

/// The process that is writing a temporary file, or 0 for one of an older make.
pid_t WriterOf(std::string_view name) {
    name.remove_suffix(kTemporaryEnd.size());
    const auto dash = name.rfind('-');
    const auto dot = name.rfind('.', dash);
    if (dash == name.npos || dot == name.npos) return 0;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data() + dot + 1, name.data() + dash, pid);
    return error == std::errc{} && end == name.data() + dash ? pid : 0;
}

bool IsRunning(pid_t pid) { return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM); }

/// Where an opened folder is now, as the system names it.
std::string PlaceOf(int descriptor) {
    std::array<char, 4096> path{};
    const std::string link = fmt::format("/proc/self/fd/{}", descriptor);
    const ssize_t length = readlink(link.c_str(), path.data(), path.size());
    return length > 0 ? std::string(path.data(), length) : "unknown";
}

/// All of a regular file of at most `limit` bytes, without waiting on a pipe. `path` names it in
/// messages.
std::string ReadDataFile(int folder, const std::string& name, const std::string& path,
                         std::size_t limit) {
    const auto refuse = [&](std::string_view why) {
        throw engine::FormatError(fmt::format("{} is not read: {}", path, why));
    };
    struct stat status {};
    // Looked at before it is opened, since opening a device or a pipe may do something or wait.
    if (fstatat(folder, name.c_str(), &status, 0) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode)) refuse("it is no regular file");
    const OpenFile file{folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY};
    if (file.descriptor < 0) Fail("read", path);
    if (fstat(file.descriptor, &status) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode)) refuse("it is no regular file");
    const auto tooLarge = [&] { refuse(fmt::format("it holds more than {} bytes", limit)); };
    if (std::size_t(status.st_size) > limit) tooLarge();

    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t count = read(file.descriptor, block.data(), block.size())) {
        if (count > 0) bytes.append(block.data(), count);
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (bytes.size() > limit) tooLarge();
    }
    return bytes;
}

}  // namespace

std::string UserDataFolder() {
    const Owned<char> path{SDL_GetPrefPath("", "cardtable")};
    if (path) return path.get();
    engine::LogWarning(
        fmt::format("nothing will be saved, since there is no data folder: {}", SDL_GetError()));
    return "";
}

std::string ReadFile(const std::string& path) {
    const OpenFile file{AT_FDCWD, path, O_RDONLY};
    if (file.descriptor < 0) Fail("read", path);
    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t count = read(file.descriptor, block.data(), block.size())) {
        if (count > 0) bytes.append(block.data(), count);
        if (count < 0 && errno != EINTR) Fail("read", path);
    }
    return bytes;
}

DiskFiles::DiskFiles(const FolderLock& folder)
    : folder_(folder.Folder()), descriptor_(folder.Descriptor()) {
    RemoveLeftovers(folder.IsHeld());
}

bool DiskFiles::Exists(const std::string& name) const {
    CheckPlainName(name);
    return descriptor_ >= 0 && faccessat(descriptor_, name.c_str(), F_OK, 0) == 0;
}

std::string DiskFiles::Read(const std::string& name) const {
    const std::string path = PathOf(name);
    if (descriptor_ < 0) {
        errno = ENOENT;
        Fail("read", path);
    }
    return ReadDataFile(descriptor_, name, path, kLargestFile);
}

std::string DiskFiles::WriteNew(const std::string& name, std::string_view bytes) {
    CheckPlainName(name);
    FollowTheFolder();
    // With O_EXCL nothing that stands at the name is opened, not even a link.
    std::string temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = TemporaryName(name);
        descriptor =
            openat(descriptor_, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) break;
    }
    if (descriptor < 0) {
        const int cause = errno;
        if (cause == EACCES || cause == EPERM || cause == EROFS) RefuseUnwritable(cause);
        const std::string path = PathOf(temporary);
        errno = cause;
        Fail("write", path);
    }
    const OpenFile file{descriptor};
    const auto failAndRemove = [&] {
        const int cause = errno;
        unlinkat(descriptor_, temporary.c_str(), 0);
        const std::string path = PathOf(temporary);
        errno = cause;
        Fail("write", path);
    };
    while (!bytes.empty()) {
        const ssize_t count = write(file.descriptor, bytes.data(), bytes.size());
        if (count > 0) bytes.remove_prefix(count);
        if (count < 0 && errno != EINTR) failAndRemove();
    }
    if (fsync(file.descriptor) != 0) failAndRemove();
    return temporary;
}

void DiskFiles::Rename(const std::string& from, const std::string& to) {
    const std::string path = PathOf(from);
    CheckPlainName(to);
    if (descriptor_ < 0) {
        errno = ENOENT;
        Fail("rename", path);
    }
    if (renameat(descriptor_, from.c_str(), descriptor_, to.c_str()) != 0) Fail("rename", path);
    // The new name outlasts a power cut only once the folder is on disk. Some file systems cannot
    // flush a folder, nor can a folder that was opened without reading it, and the file has been
    // replaced by now, so this is no failure.
    fsync(descriptor_);
}

void DiskFiles::Remove(const std::string& name) {
    const std::string path = PathOf(name);
    if (descriptor_ < 0) return;
    if (unlinkat(descriptor_, name.c_str(), 0) != 0 && errno != ENOENT && errno != ENOTDIR) {
        Fail("remove", path);
    }
}

// Once the folder is held, no other copy can be writing in it. A folder that cannot be read
// cannot be searched for them, and they stay.
void DiskFiles::RemoveLeftovers(bool isHeld) const {
    if (descriptor_ < 0) return;
    const int listed = openat(descriptor_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const folder = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!folder) {
        if (listed >= 0) close(listed);
        return;
    }
    while (const dirent* entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (!name.ends_with(kTemporaryEnd) || (!isHeld && IsRunning(WriterOf(name)))) continue;
        // A link goes, and what it points at stays.
        if (unlinkat(dirfd(folder), entry->d_name, 0) != 0 && errno != ENOENT) {
            engine::LogWarning(
                fmt::format("cannot remove {}/{}: {}", folder_, name, std::strerror(errno)));
        }
    }
    closedir(folder);
}

// The folder is followed wherever it goes, since another copy may hold whatever its name leads to
// now. A folder that has been deleted can hold no new file.
void DiskFiles::FollowTheFolder() {
    if (descriptor_ < 0) throw engine::NotSavedError("there is no data folder");
    struct stat held {};
    if (fstat(descriptor_, &held) != 0) return;
    if (held.st_nlink == 0) {
        if (!std::exchange(hasSaidDeleted_, true)) {
            engine::LogWarning(
                fmt::format("the data folder {} was deleted while the app was "
                            "open, so nothing more will be saved until it starts "
                            "again",
                            folder_));
        }
        throw engine::NotSavedError(fmt::format("the data folder {} was deleted", folder_));
    }
    struct stat named {};
    const bool isAtItsName = stat(folder_.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
                             named.st_ino == held.st_ino;
    if (isAtItsName || std::exchange(hasSaidMoved_, true)) return;
    engine::LogWarning(
        fmt::format("the name {} no longer leads to the data folder that the app "
                    "opened, so it goes on saving in that folder, which is now {}",
                    folder_, PlaceOf(descriptor_)));
}

// Whoever would log each failed save is spared the same reason every time.
void DiskFiles::RefuseUnwritable(int cause) {
    if (!std::exchange(hasSaidUnwritable_, true)) {
        engine::LogWarning(
            fmt::format("nothing can be saved in the data folder {}, which cannot "
                        "be written: {}",
                        folder_, std::strerror(cause)));
    }
    throw engine::NotSavedError(
        fmt::format("the data folder {} cannot be written: {}", folder_, std::strerror(cause)));
}

void DiskFiles::CheckPlainName(const std::string& name) {
    const bool isPlain = !name.empty() && name != "." && name != ".." &&
                         name.find('/') == name.npos && name.find('\0') == name.npos;
    if (!isPlain) throw engine::IoError(fmt::format("\"{}\" is not a plain file name", name));
}

std::string DiskFiles::PathOf(const std::string& name) const {
    CheckPlainName(name);
    return (std::filesystem::path{folder_} / name).string();
}

}  // namespace platform
