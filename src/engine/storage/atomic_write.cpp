#include "engine/storage/atomic_write.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"

namespace engine {
namespace {

void RemoveIfPossible(Files& files, const std::string& name) {
    try {
        files.Remove(name);
    } catch (const IoError& error) {
        LogWarning(error.what());
    }
}

}  // namespace

void WriteAtomically(Files& files, const std::string& name, std::string_view bytes) {
    const std::string temporary = name + ".tmp";
    try {
        files.Write(temporary, bytes);
        files.Rename(temporary, name);
    } catch (const IoError&) {
        RemoveIfPossible(files, temporary);
        throw;
    }
}

}  // namespace engine
