/*
 * Passes serialized bytes to the atomic writer and removes saved files by name.
 */
#include "core/save_and_load.h"

#include "engine/base/log.h"
#include "engine/storage/atomic_write.h"

namespace com::ravik::util {

void SaveAndLoad::SaveBytes(engine::Files& files, const std::string& name, std::string_view bytes) {
    engine::LogDebug("Start saving data");
    // If this throws, the exception goes on to the caller and no completion is logged.
    engine::WriteAtomically(files, name, bytes);
    engine::LogDebug("Completed saving data");
}

void SaveAndLoad::Delete(engine::Files& files, const std::string& name) {
    if (!files.Exists(name)) return engine::Log("File doest not exists");
    files.Remove(name);
    engine::LogDebug("Deleted file");
}

}  // namespace com::ravik::util
