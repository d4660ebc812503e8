#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/resources.h"

namespace engine {
class Archive;
}

namespace com::ravik::country {

enum class CountryCode {
    ISO_3661_1_ALPHAl_2,
    ISO_3661_1_ALPHAl_3,
    ISO_3661_1_NUMERIC,
    ISO_3166_2,
    ISO_3166_3,
};

struct CountryNameCode {
    static constexpr std::string_view kClassName = "com.ravik.country.CountryNameCode";

    CountryNameCode() = default;
    CountryNameCode(std::string name, std::string code)
        : Name(std::move(name)), Code(std::move(code)) {}

    void Describe(engine::Archive& archive);
    std::string ToString() const { return Name + " : " + Code; }

    std::string Name;
    std::string Code;
};

/// The countries' names and two-letter codes. The build packages them as Files/countries.json.
class ISO_36ISO_3661_1_ALPHAl_2 {
public:
    /// The path starts below Files/.
    ISO_36ISO_3661_1_ALPHAl_2(engine::Resources& resources, const std::string& jsonPath);

    /// An unknown code or name comes back as it is.
    std::string GetName(const std::string& code) const;
    std::string GetCode(const std::string& name) const;
    const std::string& GetName(int index) const { return countryNameCodes.at(index).Name; }
    const std::string& GetCode(int index) const { return countryNameCodes.at(index).Code; }
    int Count() const { return static_cast<int>(countryNameCodes.size()); }
    CountryCode GetCodeNameType() const { return CountryCode::ISO_3661_1_ALPHAl_2; }

private:
    std::vector<CountryNameCode> countryNameCodes;
};

}  // namespace com::ravik::country
