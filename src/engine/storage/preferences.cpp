#include "engine/storage/preferences.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/storage/atomic_write.h"

namespace engine {
namespace {

constexpr std::size_t kShownLength = 40;
/// Copies of damaged files, so that none of them is overwritten.
constexpr int kMostSetAside = 100;

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// The integer that a JSON number holds exactly, if it holds one.
std::optional<int> ExactInt(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    const bool fits = number >= std::numeric_limits<int>::min() &&
                      number <= std::numeric_limits<int>::max() && number == std::trunc(number);
    if (!fits || (value.is_number_integer() && value.get<std::int64_t>() != std::int64_t(number))) {
        return std::nullopt;
    }
    return int(number);
}

/// Only text that is no JSON object at all is damaged. A value of another kind is logged by its
/// key and left out, so that its default applies and every other value is kept.
Values Parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) throw FormatError("it holds no JSON object");
    Values values;
    for (const auto& item : json.items()) {
        const auto& value = item.value();
        if (value.is_string()) {
            values[item.key()] = value.get<std::string>();
        } else if (const std::optional<int> number = ExactInt(value)) {
            values[item.key()] = *number;
        } else {
            // An array or an object is named, not written out: one nested deeply enough would
            // take more stack to write than there is.
            std::string shown =
                value.is_structured()
                    ? fmt::format("an {}", value.type_name())
                    : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            if (shown.size() > kShownLength) shown = shown.substr(0, kShownLength) + "...";
            LogWarning(
                fmt::format("{}: \"{}\" holds {}, which is neither an integer nor a string; "
                            "its default applies",
                            Preferences::kFileName, item.key(), shown));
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
        std::string aside = name + ".damaged";
        for (int copy = 2; copy <= kMostSetAside && files.Exists(aside); ++copy) {
            aside = fmt::format("{}.damaged.{}", name, copy);
        }
        try {
            files.Rename(name, aside);
            LogError(
                fmt::format("{} is damaged and is set aside as {}: {}", name, aside, error.what()));
        } catch (const NotSavedError&) {
            // Nothing is changed in a folder where nothing is saved, which has been said.
            LogError(fmt::format("{} is damaged, and is left as it is: {}", name, error.what()));
        }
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

std::optional<int> Preferences::FindInt(std::string_view key) const {
    const auto entry = values_.find(key);
    const int* value = entry == values_.end() ? nullptr : std::get_if<int>(&entry->second);
    return value ? std::optional<int>(*value) : std::nullopt;
}

bool Preferences::Contains(std::string_view key) const { return values_.contains(key); }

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
    } catch (const NotSavedError&) {
        // The files port has said so once, and would say nothing new.
    } catch (const IoError& error) {
        LogError(fmt::format("the preferences were not saved: {}", error.what()));
    }
}

}  // namespace engine
