#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The app's data folder. A name is a plain file name. Failures throw `IoError`.
class Files {
public:
    virtual ~Files() = default;

    virtual bool Exists(const std::string& name) const = 0;
    /// Throws `FileNotFoundError` when there is no such file.
    virtual std::string Read(const std::string& name) const = 0;
    /// Creates or truncates the file, and returns once the bytes are on disk. A failure may leave
    /// part of them behind.
    virtual void Write(const std::string& name, std::string_view bytes) = 0;
    /// Replaces `to` in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Removing a file that is not there is no failure.
    virtual void Remove(const std::string& name) = 0;
};

}  // namespace engine
