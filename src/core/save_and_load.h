#pragma once

#include <memory>
#include <string>

#include "engine/ports/files.h"
#include "engine/storage/archive.h"

namespace com::ravik::util {

/// Keeps one object graph per name in the app's data folder.
class SaveAndLoad {
public:
    /// `data` is a record or a `shared_ptr` to one. An `IoError` leaves the old file whole.
    template <class T>
    static void Save(engine::Files& files, const std::string& name, const T& data) {
        SaveBytes(files, name, engine::Serialize(data));
    }

    /// Null for a null graph. Throws `IoError`, `FormatError` or `CastError`.
    template <class T>
    static std::shared_ptr<T> Load(const engine::Files& files, const std::string& name) {
        return engine::Deserialize<T>(files.Read(name));
    }

    static void Delete(engine::Files& files, const std::string& name);

private:
    static void SaveBytes(engine::Files& files, const std::string& name, std::string_view bytes);
};

}  // namespace com::ravik::util
