#pragma once

#include <string>
#include <string_view>

#include "engine/ports/files.h"

namespace engine {

/// Leaves the old file or the new one, whole, whenever it fails or the process dies.
void WriteAtomically(Files& files, const std::string& name, std::string_view bytes);

}  // namespace engine
