/*
 * Keeps one shared string per distinct path, so that sprites can compare by address.
 */
#include "engine/draw/sprite.h"

#include <mutex>
#include <unordered_set>

namespace engine {

Sprite::Sprite(std::string_view path) {
    if (path.empty()) return;
    static std::mutex mutex;
    static std::unordered_set<std::string> paths;
    const std::lock_guard lock{mutex};
    // Elements of the set stay put when it grows, and none is erased, so the pointer stays valid.
    path_ = &*paths.emplace(path).first;
}

const std::string& Sprite::Path() const {
    static const std::string none;
    return path_ ? *path_ : none;
}

std::string_view Sprite::Name() const {
    const std::string_view path = Path();
    return path.substr(path.rfind('/') + 1);
}

}  // namespace engine
