/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "desktop/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace desktop {

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() / "cardtable-XXXXXX") {
    // mkdtemp writes the final name into `path_` itself.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace desktop
