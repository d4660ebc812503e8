/*
 * Turns a caller's path into a resource name without ".json" or one leading slash, then reads that
 * resource's text.
 */
#include "app/json_loader.h"

#include <algorithm>
#include <cctype>

std::string JSONLoader::RemoveFileExtension(const std::string& path) {
    if (path.size() < FILE_EXTENSION.size()) return path;
    // Compared from the end, lowering just the found character, so "List.JSON" also matches; the
    // size check above keeps path.rbegin() in range.
    const bool hasExtension =
        std::equal(FILE_EXTENSION.rbegin(), FILE_EXTENSION.rend(), path.rbegin(),
                   [](char wanted, unsigned char found) { return std::tolower(found) == wanted; });
    return hasExtension ? path.substr(0, path.size() - FILE_EXTENSION.size()) : path;
}

std::string JSONLoader::RemoveLeadingDirectorySeparator(const std::string& path) {
    return path.starts_with('/') ? path.substr(1) : path;
}

std::string JSONLoader::ReturnFileResource(const std::string& path) const {
    const std::string resource = RemoveLeadingDirectorySeparator(RemoveFileExtension(path));
    if (!resource.empty()) return resources.LoadText(resource).value_or("");
    // Reached for "", "/" and "/.json", which all strip to nothing.
    engine::LogError("ReturnFileResource -> path is empty.");
    return {};
}
