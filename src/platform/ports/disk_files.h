#pragma once

#include <string>
#include <string_view>

#include "engine/ports/files.h"

namespace platform {

class FolderLock;

/// The user's usual folder for this app's data, or empty, after logging why, when the system
/// cannot give one.
std::string UserDataFolder();

/// The files of the folder that a `FolderLock` opened, reached through that opening wherever the
/// folder goes, and written only while that lock holds it, so that nothing is ever written into a
/// folder that another copy holds.
class DiskFiles final : public engine::Files {
public:
    /// The names of the files that the app keeps.
    static constexpr std::string_view kOwnFiles[] = {
        "preferences.json", "sendavo",     "vornel",           "ostrane",
        "deck.sendavo",     "deck.vornel", "remoteConfig.json"};

    /// With no folder, no file exists and none can be written. Removes the temporary files of its
    /// own files that runs left when they stopped in the middle of a save: all of them in a folder
    /// that is held, only those of copies that have ended in one whose file system has no locks,
    /// and none where it cannot tell.
    explicit DiskFiles(FolderLock& folder);

    bool Exists(const std::string& name) const override;
    std::string Read(const std::string& name) const override;
    /// Throws `engine::NotSavedError` where the lock does not let it write, or the folder cannot
    /// be written, which is logged once.
    std::string WriteNew(const std::string& name, std::string_view bytes) override;
    /// Both throw `engine::NotSavedError` as `WriteNew` does.
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

private:
    void RemoveLeftovers() const;
    /// Throws unless `name` is that of a file in the folder itself.
    static void CheckPlainName(const std::string& name);
    /// The file's path, for messages.
    std::string PathOf(const std::string& name) const;

    FolderLock& lock_;
    std::string folder_;
    int descriptor_;
};

/// All of any file. Throws as `engine::Files::Read` does.
std::string ReadFile(const std::string& path);

}  // namespace platform
