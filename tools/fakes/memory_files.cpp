#include "fakes/memory_files.h"

#include "engine/base/errors.h"

namespace fakes {

std::string MemoryFiles::Read(const std::string& name) const {
    const auto file = contents.find(name);
    if (file == contents.end()) throw engine::FileNotFoundError(name + ": no such file");
    return file->second;
}

void MemoryFiles::Write(const std::string& name, std::string_view bytes) {
    contents[name] = bytes.substr(0, bytes.size() / 2);
    FailIfAsked(name);
    contents[name] = bytes;
}

void MemoryFiles::Rename(const std::string& from, const std::string& to) {
    FailIfAsked(from);
    contents[to] = Read(from);
    contents.erase(from);
    if (afterRename) afterRename(to);
}

void MemoryFiles::Remove(const std::string& name) {
    FailIfAsked(name);
    contents.erase(name);
}

void MemoryFiles::FailIfAsked(const std::string& name) const {
    if (shouldFail && shouldFail(name)) throw engine::IoError(name + ": the disk failed");
}

}  // namespace fakes
