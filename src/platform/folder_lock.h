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
/// goes on with the folder that it holds whatever becomes of its name. Every copy holds the
/// system's lock on the file `lock` in it, and one that can read the folder locks the folder
/// itself too. The system drops both when the process ends in any way, so a copy that was killed
/// never stands in the way of the next. A copy writes only while it is sure that it holds the
/// folder: where it cannot tell, from its start or from the moment that it can no longer tell, it
/// saves nothing and says why once.
class FolderLock {
public:
    /// The file that every copy locks.
    static constexpr const char* kLockFile = "lock";

    /// Makes the folder if it is not there. Throws `FolderInUse` when another copy holds it. Where
    /// the folder cannot be made or opened, or it cannot be sure of holding it, logs that nothing
    /// will be saved and why. Where its file system has no locks, logs so and uses it unlocked. An
    /// empty `folder` is none, in which nothing can be written, and is not locked.
    explicit FolderLock(std::string folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// The name that it was opened by.
    const std::string& Folder() const { return folder_; }
    /// The opened folder, to reach its files by, or -1 when there is none.
    int Descriptor() const { return descriptor_; }
    /// Whether this copy holds the folder, so that no other can be writing in it.
    bool IsHeld() const { return hold_ == Hold::Held; }
    /// Whether the folder's file system has no locks, so that it is used unlocked.
    bool HasNoLocks() const { return hold_ == Hold::WithoutLocks; }

    /// Throws `engine::NotSavedError` unless this copy may write in the folder now: there is one,
    /// it has not been deleted, and the file `lock` at its name is still the one that this copy
    /// locked at its start. Says once that the folder was deleted, that another copy may have
    /// taken it, or that it has left its name and where it is now.
    void ConfirmHeld();
    /// Says once that nothing can be saved in the folder since `cause` keeps a file from being
    /// made there, and throws `engine::NotSavedError`.
    [[noreturn]] void RefuseUnwritable(int cause);

private:
    enum class Hold {
        /// There is no folder.
        None,
        Held,
        /// Its file system has no locks.
        WithoutLocks,
        /// It could not be locked for another reason, which has been said.
        Unsure,
        /// Its file `lock` was deleted or replaced while this copy held it.
        Lost,
    };

    bool Open();
    void Lock();
    void ConfirmTheLockFile();
    void SayWhereTheFolderIs();
    void SayUnwritable(std::string_view why);
    [[noreturn]] void RefuseAsInUse();

    std::string folder_;
    int descriptor_ = -1;
    /// The file `lock`, while it is held.
    int lockFile_ = -1;
    Hold hold_ = Hold::None;
    bool hasSaidUnwritable_ = false;
    bool hasSaidDeleted_ = false;
    bool hasSaidMoved_ = false;
};

}  // namespace platform
