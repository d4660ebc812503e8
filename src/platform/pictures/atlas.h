#pragma once

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/pictures/image.h"

namespace platform {

/// The file that holds every sprite in a range of sizes. Each size is read alone, when it is first
/// drawn, so only what is on the screen takes memory.
///
/// The file is one record after another. A record is the line "name width height length width
/// height length ...", largest first, and then a PNG of each of those lengths.
class Atlas {
public:
    /// One size of one sprite.
    struct Picture {
        int width = 0;
        int height = 0;
        std::streamoff offset = 0;
        std::streamsize length = 0;
    };
    using Index = std::map<std::string, std::vector<Picture>>;

    /// The record of a sprite, made by shrinking its largest picture.
    static std::string Bake(const std::string& name, const Image& largest);

    /// Throws `std::runtime_error` when the file is missing or cut short.
    explicit Atlas(const std::string& path);

    const Index& Sprites() const { return sprites_; }
    std::optional<Image> Read(const Picture& picture);
    /// The PNG of a picture.
    std::string ReadBytes(const Picture& picture);

private:
    std::ifstream file_;
    Index sprites_;
};

}  // namespace platform
