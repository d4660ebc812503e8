#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/ports/resources.h"
#include "engine/storage/json.h"

/// A packaged list is a JSON object whose field "Wrapper" holds the array.
template <class T>
struct JSONWrapper {
    static constexpr std::string_view kClassName = "JSONWrapper";
    void Describe(engine::Archive& archive) { archive.Field("Wrapper", Wrapper); }

    std::vector<T> Wrapper;
};

/// Reads the JSON resources that are packaged with the app.
class JSONLoader {
public:
    static constexpr std::string_view FILE_EXTENSION = ".json";

    explicit JSONLoader(engine::Resources& source) : resources(source) {}

    static std::string RemoveFileExtension(const std::string& path);
    static std::string RemoveLeadingDirectorySeparator(const std::string& path);

    /// Empty when there is no such resource.
    std::string ReturnFileResource(const std::string& path) const;

    template <class T>
    std::vector<T> LoadArray(const std::string& path) const {
        return LoadObject<JSONWrapper<T>>(path).value_or(JSONWrapper<T>{}).Wrapper;
    }

    template <class T>
    std::optional<T> LoadObject(const std::string& path) const {
        const std::string text = ReturnFileResource(path);
        if (!text.empty()) return engine::FromJson<T>(text);
        engine::LogWarning("ReturnDatabase -> result text is empty.");
        return std::nullopt;
    }

private:
    engine::Resources& resources;
};
