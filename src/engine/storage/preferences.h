#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/ports/files.h"

namespace engine {

/// Integers and strings by key, kept in one file of the data folder.
class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    /// Reads the file. One that holds no JSON object is logged and set aside beside any earlier
    /// copy, and the defaults apply. A value that is neither an integer nor a string is logged
    /// by its key, and takes its default.
    explicit Preferences(Files& files);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    /// Empty when the key holds no integer.
    std::optional<int> FindInt(std::string_view key) const;
    /// Whether the key holds anything.
    bool Contains(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);

    /// Writes the file if anything has changed. A failure is logged and leaves the old file whole.
    void Flush();

private:
    Files& files_;
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
    bool isChanged_ = false;
};

}  // namespace engine
