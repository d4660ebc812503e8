#include "platform/ports/disk_files.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/errors.h"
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
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int descriptor;
};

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

bool DiskFiles::Exists(const std::string& name) const {
    return access(PathOf(name).c_str(), F_OK) == 0;
}

std::string DiskFiles::Read(const std::string& name) const { return ReadFile(PathOf(name)); }

void DiskFiles::Write(const std::string& name, std::string_view bytes) {
    const std::string path = PathOf(name);
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        throw engine::IoError(
            fmt::format("cannot make the data folder \"{}\": {}", folder_, error.message()));
    }
    const OpenFile file{path, O_WRONLY | O_CREAT | O_TRUNC};
    if (file.descriptor < 0) Fail("write", path);
    while (!bytes.empty()) {
        const ssize_t count = write(file.descriptor, bytes.data(), bytes.size());
        if (count > 0) bytes.remove_prefix(count);
        if (count < 0 && errno != EINTR) Fail("write", path);
    }
    if (fsync(file.descriptor) != 0) Fail("write", path);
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

std::string DiskFiles::PathOf(const std::string& name) const {
    const bool isPlain = !name.empty() && name != "." && name != ".." &&
                         name.find('/') == name.npos && name.find('\0') == name.npos;
    if (!isPlain) throw engine::IoError(fmt::format("\"{}\" is not a plain file name", name));
    return folder_.empty() ? "" : (std::filesystem::path{folder_} / name).string();
}

}  // namespace platform
