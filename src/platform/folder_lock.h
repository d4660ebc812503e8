#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// Another running copy of the app holds the data folder. The message is one sentence that names
/// the folder.
struct FolderInUse : std::runtime_error {
    explicit FolderInUse(std::string_view folder);

    /// The message for a terminal, which would obey the control characters of a name.
    std::string forTerminal;
};

/// The data folder belongs to one running copy of the app, which holds it from before it reads or
/// writes anything there until it ends. Each copy keeps its files in memory and writes them whole,
/// so two on one folder would lose each other's counts and games.
///
/// The folder is opened once, and its files are reached through that opening alone, so a copy
/// goes on with the folder that it holds whatever becomes of its name. The lock is the system's
/// own on the folder, which it drops when the process ends in any way, so a copy that was killed
/// never stands in the way of the next. A folder that can be written but not read cannot be locked
/// itself, and is held by a lock on the file `lock` in it, which a copy that can read the folder
/// takes too where there is one.
class FolderLock {
public:
    /// The file that holds a folder which cannot be read.
    static constexpr const char* kLockFile = "lock";

    /// Makes the folder if it is not there. Throws `FolderInUse` when another copy holds it. Where
    /// the folder cannot be made or opened, logs that nothing will be saved and why. Where it opens
    /// but no lock can be taken (its file system has none), logs why and uses it unlocked. An empty
    /// `folder` is none, in which nothing can be written, and is not locked.
    explicit FolderLock(std::string folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// The name that it was opened by.
    const std::string& Folder() const { return folder_; }
    /// The opened folder, to reach its files by, or -1 when there is none.
    int Descriptor() const { return descriptor_; }
    bool IsHeld() const { return isHeld_; }

private:
    bool Lock();

    std::string folder_;
    int descriptor_ = -1;
    /// The file `lock`, in a folder that cannot be read.
    int lockFile_ = -1;
    bool isHeld_ = false;
};

}  // namespace platform
