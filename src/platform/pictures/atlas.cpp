#include "platform/pictures/atlas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/pictures/shrink.h"

namespace platform {
namespace {

// The largest picture suits a window 2160 pixels high. These suit 1440, 1080, 720, 540 and 360,
// and then sprites that are drawn much smaller than they were designed. The steps are close enough
// for linear filtering to bridge them without aliasing.
constexpr float kDivisors[] = {1.5F, 2, 3, 4, 6, 9, 14, 22};

/// Without a graphics card, Mesa compiles a second shader for textures whose sides are powers of
/// two. That would slow the start, so such a side is made a pixel shorter.
int DividedSide(int side, float divisor) {
    const auto pixels = unsigned(std::max(1L, std::lround(side / divisor)));
    return int(pixels > 2 && std::has_single_bit(pixels) ? pixels - 1 : pixels);
}

}  // namespace

std::string Atlas::Bake(const std::string& name, const Image& largest) {
    std::ostringstream header;
    std::string pictures;
    const auto add = [&](float divisor) {
        const Image image = Shrink(largest, DividedSide(largest.width, divisor),
                                   DividedSide(largest.height, divisor));
        const std::string png = image.ToPng();
        header << ' ' << image.width << ' ' << image.height << ' ' << png.size();
        pictures += png;
    };
    add(1);
    for (const float divisor : kDivisors) add(divisor);
    return name + header.str() + '\n' + pictures;
}

Atlas::Atlas(const std::string& path) : file_(path, std::ios::binary | std::ios::ate) {
    const std::streamoff end = file_.tellg();
    std::streamoff offset = 0;
    for (std::string line; offset < end && std::getline(file_.seekg(offset), line);) {
        offset += std::streamoff(line.size()) + 1;
        std::istringstream header{line};
        std::string name;
        header >> name;
        for (Picture picture; header >> picture.width >> picture.height >> picture.length;) {
            if (picture.length <= 0 || picture.length > end) break;
            picture.offset = offset;
            offset += picture.length;
            sprites_[name].push_back(picture);
        }
    }
    if (offset != end || sprites_.empty()) throw std::runtime_error("damaged asset: " + path);
}

std::string Atlas::ReadBytes(const Picture& picture) {
    std::string png(picture.length, '\0');
    file_.clear();
    file_.seekg(picture.offset).read(png.data(), picture.length);
    return png;
}

std::optional<Image> Atlas::Read(const Picture& picture) {
    return Image::FromPng(ReadBytes(picture));
}

}  // namespace platform
