#pragma once

#include <set>
#include <string>

#include "engine/ports/resources.h"
#include "platform/pictures/atlas.h"

namespace platform {

/// Where the running program's assets are, in the build tree or once installed.
std::string AssetsFolder();

class PackagedResources final : public engine::Resources {
public:
    /// Throws `std::runtime_error` when any asset is missing from the folder.
    explicit PackagedResources(std::string folder);

    std::optional<std::string> LoadText(const std::string& path) override;
    std::vector<engine::Sprite> LoadSprites(const std::string& folder) override;

    const std::string& Folder() const { return folder_; }
    Atlas& SpriteAtlas() { return atlas_; }

private:
    std::string folder_;
    std::set<std::string> contents_;
    Atlas atlas_;
};

}  // namespace platform
