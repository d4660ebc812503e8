#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The app's data folder. A name is a plain file name. Failures throw `IoError`.
class Files {
public:
    /// No file that the app writes comes near this. A larger one is not read.
    static constexpr std::size_t kLargestFile = std::size_t{4} << 20;

    virtual ~Files() = default;

    virtual bool Exists(const std::string& name) const = 0;
    /// Throws `FileNotFoundError` when there is no such file, and `FormatError` when it is no
    /// regular file or holds more than `kLargestFile` bytes. It never waits for a writer.
    virtual std::string Read(const std::string& name) const = 0;
    /// Makes a new file beside `name`, under a name that no file had, and returns that name once
    /// the bytes are on disk. It never opens a file or a link that was there. A failure removes
    /// what it wrote, if it can.
    virtual std::string WriteNew(const std::string& name, std::string_view bytes) = 0;
    /// Replaces `to` in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Removing a file that is not there is no failure.
    virtual void Remove(const std::string& name) = 0;
};

}  // namespace engine
