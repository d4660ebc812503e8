#pragma once

#include <string>

#include "engine/ports/files.h"

namespace platform {

/// The user's usual folder for this app's data, or empty when the system cannot give one.
std::string UserDataFolder();

/// Files in one folder, which is made when the first is written.
class DiskFiles final : public engine::Files {
public:
    /// With an empty `folder` no file exists and none can be written. Removes the temporary files
    /// of runs that were stopped in the middle of a save; those of running copies stay.
    explicit DiskFiles(std::string folder);

    bool Exists(const std::string& name) const override;
    std::string Read(const std::string& name) const override;
    std::string WriteNew(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

private:
    void RemoveLeftovers() const;
    std::string PathOf(const std::string& name) const;

    std::string folder_;
};

/// All of any file. Throws as `engine::Files::Read` does.
std::string ReadFile(const std::string& path);

/// All of a regular file of at most `limit` bytes, without waiting on a pipe. Throws as
/// `engine::Files::Read` does.
std::string ReadDataFile(const std::string& path, std::size_t limit);

}  // namespace platform
