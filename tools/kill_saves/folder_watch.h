#pragma once

#include <string>

namespace kill_saves {

/// Hears of each file that is made, written, closed, renamed or removed in a folder.
class FolderWatch {
public:
    explicit FolderWatch(const std::string& folder);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    /// Returns at that change, or when the changes have stopped short of it. Throws if none comes.
    void AwaitChanges(int count) const;

private:
    int descriptor_;
};

}  // namespace kill_saves
