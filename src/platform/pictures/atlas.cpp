#include "platform/pictures/atlas.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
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

Atlas::Atlas(const std::string& path) : file_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat status {};
    const std::streamoff end = file_ >= 0 && fstat(file_, &status) == 0 ? status.st_size : 0;
    std::streamoff offset = 0;
    constexpr std::streamsize kLongestLine = 4096;
    for (std::string line; offset < end; line.clear()) {
        line = ReadAt(offset, std::min<std::streamoff>(end - offset, kLongestLine));
        const std::size_t lineEnd = line.find('\n');
        if (lineEnd == line.npos) break;
        line.resize(lineEnd);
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
    if (offset != end || sprites_.empty()) {
        if (file_ >= 0) close(file_);
        throw std::runtime_error("damaged asset: " + path);
    }
}

Atlas::~Atlas() { close(file_); }

std::string Atlas::ReadAt(std::streamoff offset, std::streamsize length) const {
    std::string bytes(std::size_t(length), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count =
            pread(file_, bytes.data() + done, bytes.size() - done, off_t(offset) + off_t(done));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        done += std::size_t(count);
    }
    bytes.resize(done);
    return bytes;
}

std::string Atlas::ReadBytes(const Picture& picture) {
    return ReadAt(picture.offset, picture.length);
}

std::optional<Image> Atlas::Read(const Picture& picture) {
    return Image::FromPng(ReadBytes(picture));
}

}  // namespace platform
