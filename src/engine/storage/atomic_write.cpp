#include "engine/storage/atomic_write.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"

namespace engine {
namespace {

void RemoveIfPossible(Files& files, const std::string& name) {
    try {
        files.Remove(name);
    } catch (const NotSavedError&) {
        // The files port has said why nothing is written, and the file is left for the next start.
    } catch (const IoError& error) {
        LogWarning(error.what());
    }
}

}  // namespace

void WriteAtomically(Files& files, const std::string& name, std::string_view bytes) {
    std::string temporary;
    try {
        temporary = files.WriteNew(name, bytes);
        files.Rename(temporary, name);
    } catch (const IoError&) {
        if (!temporary.empty()) RemoveIfPossible(files, temporary);
        throw;
    }
}

}  // namespace engine
