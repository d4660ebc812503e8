#include "platform/ports/disk_files.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <random>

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

/// The process that was writing one of the app's own files under a name that `TemporaryName`
/// gave, or 0 for any other name.
pid_t WriterOf(std::string_view name) {
    constexpr std::size_t kRandomDigits = 8;
    if (!name.ends_with(kTemporaryEnd)) return 0;
    name.remove_suffix(kTemporaryEnd.size());
    const auto dash = name.rfind('-');
    const auto dot = name.rfind('.', dash);
    if (dash == name.npos || dot == name.npos || name.size() - dash - 1 != kRandomDigits) return 0;
    const std::string_view random = name.substr(dash + 1);
    const bool isRandom = random.find_first_not_of("0123456789abcdef") == random.npos;
    const bool isOwn = std::find(std::begin(DiskFiles::kOwnFiles), std::end(DiskFiles::kOwnFiles),
                                 name.substr(0, dot)) != std::end(DiskFiles::kOwnFiles);
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data() + dot + 1, name.data() + dash, pid);
    return isRandom && isOwn && error == std::errc{} && end == name.data() + dash ? pid : 0;
}

bool IsRunning(pid_t pid) { return kill(pid, 0) == 0 || errno == EPERM; }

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

DiskFiles::DiskFiles(FolderLock& folder)
    : lock_(folder), folder_(folder.Folder()), descriptor_(folder.Descriptor()) {
    RemoveLeftovers();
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
    lock_.ConfirmHeld();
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
        if (cause == EACCES || cause == EPERM || cause == EROFS) lock_.RefuseUnwritable(cause);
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
    lock_.ConfirmHeld();
    if (renameat(descriptor_, from.c_str(), descriptor_, to.c_str()) != 0) Fail("rename", path);
    // The new name outlasts a power cut only once the folder is on disk. Some file systems cannot
    // flush a folder, nor can a folder that was opened without reading it, and the file has been
    // replaced by now, so this is no failure.
    fsync(descriptor_);
}

void DiskFiles::Remove(const std::string& name) {
    const std::string path = PathOf(name);
    if (descriptor_ < 0) return;
    lock_.ConfirmHeld();
    if (unlinkat(descriptor_, name.c_str(), 0) != 0 && errno != ENOENT && errno != ENOTDIR) {
        Fail("remove", path);
    }
}

// Once the folder is held, no other copy can be writing in it. A folder that cannot be read
// cannot be searched for them, and they stay.
void DiskFiles::RemoveLeftovers() const {
    if (!lock_.IsHeld() && !lock_.HasNoLocks()) return;
    const int listed = openat(descriptor_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const folder = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!folder) {
        if (listed >= 0) close(listed);
        return;
    }
    while (const dirent* entry = readdir(folder)) {
        const pid_t writer = WriterOf(entry->d_name);
        if (writer <= 0 || (lock_.HasNoLocks() && IsRunning(writer))) continue;
        // A link goes, and what it points at stays.
        if (unlinkat(dirfd(folder), entry->d_name, 0) != 0 && errno != ENOENT) {
            engine::LogWarning(fmt::format("cannot remove {}/{}: {}", folder_, entry->d_name,
                                           std::strerror(errno)));
        }
    }
    closedir(folder);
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
