#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"

namespace engine {

/// What is packaged with the app. Paths start below assets/ and have no extension.
class Resources {
public:
    virtual ~Resources() = default;

    virtual std::optional<std::string> LoadText(const std::string& path) = 0;
    /// The sprites directly in a folder, in the order of their names.
    virtual std::vector<Sprite> LoadSprites(const std::string& folder) = 0;
};

}  // namespace engine
