#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/ports/files.h"

namespace fakes {

/// A data folder in memory, which can be made to fail.
class MemoryFiles : public engine::Files {
public:
    bool Exists(const std::string& name) const override {
        return contents.contains(name) || unreadable.contains(name);
    }
    std::string Read(const std::string& name) const override;
    /// Names the new file NAME.N.tmp.
    std::string WriteNew(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

    std::map<std::string, std::string> contents;
    /// Names that stand for no regular file, or for one too large to read: a pipe, a device.
    std::set<std::string> unreadable;
    /// Asked before every write, rename and removal. A write that fails leaves half of its bytes
    /// when its removal fails too.
    std::function<bool(const std::string& name)> shouldFail;
    /// Told of each file that has taken its place.
    std::function<void(const std::string& name)> afterRename;

private:
    void FailIfAsked(const std::string& name) const;

    int written_ = 0;
};

}  // namespace fakes
