/*
 * Finds the folder of packaged assets and serves texts and sprites from it. Construction reads the
 * list of contents and throws if a listed file cannot be read, so a broken package shows at once
 * and not at first use. Later lookups of texts go by that list and not by the disk.
 */
#include "platform/ports/packaged_resources.h"

#include <SDL_filesystem.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "platform/owned.h"
#include "platform/ports/disk_files.h"

namespace platform {
namespace {

constexpr const char* kContents = "contents.txt";

bool IsReadable(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

std::string RequireAsset(const std::string& folder, const std::string& name) {
    std::string path = folder + '/' + name;
    if (!IsReadable(path)) throw std::runtime_error("missing asset: " + path);
    return path;
}

std::set<std::string> CheckedContents(const std::string& folder) {
    std::set<std::string> contents;
    std::istringstream lines{ReadFile(RequireAsset(folder, kContents))};
    for (std::string name; std::getline(lines, name);) {
        RequireAsset(folder, name);
        contents.insert(name);
    }
    return contents;
}

}  // namespace

std::string AssetsFolder() {
    const Owned<char> programFolder{SDL_GetBasePath()};
    const std::filesystem::path base = programFolder ? programFolder.get() : ".";
    const auto built = (base / "../assets").lexically_normal();
    const auto installed = (base / CARDTABLE_INSTALLED_ASSETS).lexically_normal();
    // The built folder also wins when neither can be read, so a later error names its path.
    return IsReadable(built / kContents) || !IsReadable(installed) ? built : installed;
}

PackagedResources::PackagedResources(std::string folder)
    : folder_(std::move(folder)),
      contents_(CheckedContents(folder_)),
      atlas_(folder_ + "/sprites.atlas") {}

std::optional<std::string> PackagedResources::LoadText(const std::string& path) {
    // With both listed, the .json is the one read.
    for (const char* extension : {".json", ".txt"}) {
        if (contents_.contains(path + extension)) return ReadFile(folder_ + '/' + path + extension);
    }
    return std::nullopt;
}

std::vector<engine::Sprite> PackagedResources::LoadSprites(const std::string& folder) {
    std::vector<engine::Sprite> sprites;
    for (const auto& [path, pictures] : atlas_.Sprites()) {
        // Only sprites directly in the folder match: "cards/red/ace" is compared as "cards/red",
        // so it is found for that folder and not for "cards".
        if (path.compare(0, path.rfind('/'), folder) == 0) sprites.emplace_back(path);
    }
    return sprites;
}

}  // namespace platform
