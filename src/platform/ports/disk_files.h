#pragma once

#include <string>

#include "engine/ports/files.h"

namespace platform {

class FolderLock;

/// The user's usual folder for this app's data, or empty, after logging why, when the system
/// cannot give one.
std::string UserDataFolder();

/// The files of the folder that a `FolderLock` opened, reached through that opening wherever the
/// folder goes, so that nothing is ever written into a folder that another copy holds.
class DiskFiles final : public engine::Files {
public:
    /// With no folder, no file exists and none can be written. Removes the temporary files that
    /// runs stopped in the middle of a save: all of them in a folder that is held, and only those
    /// of copies that have ended in one that could not be locked.
    explicit DiskFiles(const FolderLock& folder);

    bool Exists(const std::string& name) const override;
    std::string Read(const std::string& name) const override;
    /// Throws `engine::NotSavedError` where there is no folder, or it has been deleted, or it
    /// cannot be written, and logs that once. Logs once too that the folder has left its name, and
    /// where it is now.
    std::string WriteNew(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

private:
    void RemoveLeftovers(bool isHeld) const;
    void FollowTheFolder();
    [[noreturn]] void RefuseUnwritable(int cause);
    /// Throws unless `name` is that of a file in the folder itself.
    static void CheckPlainName(const std::string& name);
    /// The file's path, for messages.
    std::string PathOf(const std::string& name) const;

    std::string folder_;
    /// The `FolderLock`'s, which outlives this.
    int descriptor_;
    bool hasSaidMoved_ = false;
    bool hasSaidDeleted_ = false;
    bool hasSaidUnwritable_ = false;
};

/// All of any file. Throws as `engine::Files::Read` does.
std::string ReadFile(const std::string& path);

}  // namespace platform
