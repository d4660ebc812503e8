#include "platform/ports/disk_files.h"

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

#include "engine/base/errors.h"
#include "engine/base/log.h"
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
    OpenFile(const std::string& path, int flags)
        : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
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

}  // namespace

std::string UserDataFolder() {
    const Owned<char> path{SDL_GetPrefPath("", "cardtable")};
    return path ? path.get() : "";
}

std::string ReadFile(const std::string& path) {
    const OpenFile file{path, O_RDONLY};
    if (file.descriptor < 0) Fail("read", path);
    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t count = read(file.descriptor, block.data(), block.size())) {
        if (count > 0) bytes.append(block.data(), count);
        if (count < 0 && errno != EINTR) Fail("read", path);
    }
    return bytes;
}

std::string ReadDataFile(const std::string& path, std::size_t limit) {
    const auto refuse = [&](std::string_view why) {
        throw engine::FormatError(fmt::format("{} is not read: {}", path, why));
    };
    struct stat status {};
    // Looked at before it is opened, since opening a device or a pipe may do something or wait.
    if (stat(path.c_str(), &status) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode)) refuse("it is no regular file");
    const OpenFile file{path, O_RDONLY | O_NONBLOCK | O_NOCTTY};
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

DiskFiles::DiskFiles(std::string folder) : folder_(std::move(folder)) { RemoveLeftovers(); }

bool DiskFiles::Exists(const std::string& name) const {
    return access(PathOf(name).c_str(), F_OK) == 0;
}

std::string DiskFiles::Read(const std::string& name) const {
    return ReadDataFile(PathOf(name), kLargestFile);
}

std::string DiskFiles::WriteNew(const std::string& name, std::string_view bytes) {
    PathOf(name);
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        throw engine::IoError(
            fmt::format("cannot make the data folder \"{}\": {}", folder_, error.message()));
    }
    // With O_EXCL nothing that stands at the name is opened, not even a link.
    std::string temporary;
    std::string path;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = TemporaryName(name);
        path = PathOf(temporary);
        descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) break;
    }
    if (descriptor < 0) Fail("write", path);
    const OpenFile file{descriptor};
    const auto failAndRemove = [&] {
        const int cause = errno;
        unlink(path.c_str());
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
    if (rename(path.c_str(), PathOf(to).c_str()) != 0) Fail("rename", path);
    // The new name outlasts a power cut only once the folder is on disk. Some file systems cannot
    // flush a folder, and the file has been replaced by now, so this is no failure.
    const OpenFile folder{folder_, O_RDONLY | O_DIRECTORY};
    if (folder.descriptor >= 0) fsync(folder.descriptor);
}

void DiskFiles::Remove(const std::string& name) {
    const std::string path = PathOf(name);
    if (unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) Fail("remove", path);
}

void DiskFiles::RemoveLeftovers() const {
    if (folder_.empty()) return;
    DIR* const folder = opendir(folder_.c_str());
    if (!folder) return;
    while (const dirent* entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (!name.ends_with(kTemporaryEnd) || IsRunning(WriterOf(name))) continue;
        // A link goes, and what it points at stays.
        if (unlinkat(dirfd(folder), entry->d_name, 0) != 0 && errno != ENOENT) {
            engine::LogWarning(
                fmt::format("cannot remove {}/{}: {}", folder_, name, std::strerror(errno)));
        }
    }
    closedir(folder);
}

std::string DiskFiles::PathOf(const std::string& name) const {
    const bool isPlain = !name.empty() && name != "." && name != ".." &&
                         name.find('/') == name.npos && name.find('\0') == name.npos;
    if (!isPlain) throw engine::IoError(fmt::format("\"{}\" is not a plain file name", name));
    return folder_.empty() ? "" : (std::filesystem::path{folder_} / name).string();
}

}  // namespace platform
