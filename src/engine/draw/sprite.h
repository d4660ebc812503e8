#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A packaged picture, named by its path under assets/ without the extension, such as
/// "sprites/icons/menu". It is as cheap to copy and compare as a pointer. The default is none.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string_view path);

    explicit operator bool() const { return path_ != nullptr; }
    /// Empty for no picture. The address is the same for equal sprites, for the whole process.
    const std::string& Path() const;
    /// The last step of the path.
    std::string_view Name() const;
    bool operator==(const Sprite&) const = default;

private:
    const std::string* path_ = nullptr;
};

}  // namespace engine
