#include "engine/storage/preferences.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/storage/atomic_write.h"

namespace engine {
namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

Values Parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) throw FormatError("it holds no JSON object");
    Values values;
    for (const auto& item : json.items()) {
        const auto& value = item.value();
        if (value.is_string()) {
            values[item.key()] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
            values[item.key()] = value.get<int>();
        } else {
            throw FormatError("a value is neither an integer nor a string");
        }
    }
    return values;
}

std::string Print(const Values& values) {
    auto json = nlohmann::json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

Values ReadOrSetAside(Files& files, const std::string& name) {
    try {
        return Parse(files.Read(name));
    } catch (const FormatError& error) {
        LogError(fmt::format("{} is damaged and is set aside: {}", name, error.what()));
        files.Rename(name, name + ".damaged");
        return {};
    }
}

template <class T>
T Find(const Values& values, std::string_view key, T defaultValue) {
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : defaultValue;
}

/// Whether that changed anything.
bool Store(Values& values, std::string_view key, const Value& value) {
    const auto [entry, isNew] = values.emplace(key, value);
    return isNew || std::exchange(entry->second, value) != value;
}

}  // namespace

Preferences::Preferences(Files& files) : files_(files) {
    try {
        if (files_.Exists(kFileName)) values_ = ReadOrSetAside(files_, kFileName);
    } catch (const IoError& error) {
        LogError(error.what());
    }
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    return Find(values_, key, defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    isChanged_ |= Store(values_, key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return Find(values_, key, std::string(defaultValue));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    isChanged_ |= Store(values_, key, std::string(value));
}

void Preferences::Flush() {
    // After a failure the next change tries again, rather than every frame.
    if (!std::exchange(isChanged_, false)) return;
    try {
        WriteAtomically(files_, kFileName, Print(values_));
    } catch (const IoError& error) {
        LogError(fmt::format("the preferences were not saved: {}", error.what()));
    }
}

}  // namespace engine
