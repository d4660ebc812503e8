/*
 * Keeps files as strings in a map, and fails when `shouldFail` says so. New bytes go under a
 * temporary name and `Rename` puts them in place, so a failed write leaves the old file as it was.
 */
#include "fakes/memory_files.h"

#include "engine/base/errors.h"

namespace fakes {

std::string MemoryFiles::Read(const std::string& name) const {
    if (unreadable.contains(name))
        throw engine::FormatError(name + " is not read: no regular file");
    const auto file = contents.find(name);
    if (file == contents.end()) throw engine::FileNotFoundError(name + ": no such file");
    return file->second;
}

std::string MemoryFiles::WriteNew(const std::string& name, std::string_view bytes) {
    // The count rises for failed writes too, so no number is used twice: a first write of "save"
    // goes to "save.1.tmp".
    std::string temporary = name + '.' + std::to_string(++written_) + ".tmp";
    contents[temporary] = bytes.substr(0, bytes.size() / 2);
    try {
        FailIfAsked(temporary);
    } catch (const engine::IoError&) {
        // `shouldFail` is set here, since nothing else makes `FailIfAsked` throw. This second
        // question stands for the removal.
        if (!shouldFail(temporary)) contents.erase(temporary);
        throw;
    }
    contents[temporary] = bytes;
    return temporary;
}

void MemoryFiles::Rename(const std::string& from, const std::string& to) {
    FailIfAsked(from);
    if (unreadable.erase(from)) {
        contents.erase(to);
        unreadable.insert(to);
    } else {
        // The right side is evaluated first, so a missing `from` throws before `to` is touched.
        contents[to] = Read(from);
        unreadable.erase(to);
    }
    contents.erase(from);
    if (afterRename) afterRename(to);
}

void MemoryFiles::Remove(const std::string& name) {
    FailIfAsked(name);
    contents.erase(name);
    unreadable.erase(name);
}

void MemoryFiles::FailIfAsked(const std::string& name) const {
    if (shouldFail && shouldFail(name)) throw engine::IoError(name + ": the disk failed");
}

}  // namespace fakes
