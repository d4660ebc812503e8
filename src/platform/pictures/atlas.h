#pragma once

#include <ios>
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
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    const Index& Sprites() const { return sprites_; }
    std::optional<Image> Read(const Picture& picture);
    /// The PNG of a picture. Pictures may be read on several threads at once.
    std::string ReadBytes(const Picture& picture);

private:
    /// At most `length` bytes from `offset` on: fewer only at the end of the file.
    std::string ReadAt(std::streamoff offset, std::streamsize length) const;

    /// Opened close-on-exec, so that no program that the app starts holds it.
    int file_ = -1;
    Index sprites_;
};

}  // namespace platform
