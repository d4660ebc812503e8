#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// Another running copy of the app holds the data folder. The message is one sentence that names
/// the folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The data folder belongs to one running copy of the app, which holds it from before it reads or
/// writes anything there until it ends. Each copy keeps its files in memory and writes them whole,
/// so two on one folder would lose each other's counts and games.
///
/// The lock is the system's own on the folder, which it drops when the process ends in any way, so
/// a copy that was killed never stands in the way of the next, and no file is left behind.
class FolderLock {
public:
    /// Makes the folder if it is not there. Throws `FolderInUse` when another copy holds it. Where
    /// no lock can be taken (the folder cannot be made, or its file system has no locks), logs why
    /// and holds nothing: the app runs as it would without the lock. An empty `folder` is none, in
    /// which nothing can be written, and is not locked.
    explicit FolderLock(std::string folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const std::string& Folder() const { return folder_; }
    bool IsHeld() const { return descriptor_ >= 0; }

private:
    std::string folder_;
    int descriptor_ = -1;
};

}  // namespace platform
