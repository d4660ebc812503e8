/*
 * Reads a list of names and codes from JSON once, at construction, then answers lookups in both
 * directions by scanning it.
 */
#include "app/countries.h"

#include "app/json_loader.h"

namespace com::ravik::country {

void CountryNameCode::Describe(engine::Archive& archive) {
    archive.Field("Name", Name);
    archive.Field("Code", Code);
}

ISO_36ISO_3661_1_ALPHAl_2::ISO_36ISO_3661_1_ALPHAl_2(engine::Resources& resources,
                                                     const std::string& jsonPath)
    : countryNameCodes(JSONLoader(resources).LoadArray<CountryNameCode>("Files/" + jsonPath)) {}

std::string ISO_36ISO_3661_1_ALPHAl_2::GetName(const std::string& code) const {
    for (const CountryNameCode& country : countryNameCodes) {
        // The comparison is exact, including case, and the first match wins if a code occurs
        // twice.
        if (country.Code == code) return country.Name;
    }
    return code;
}

std::string ISO_36ISO_3661_1_ALPHAl_2::GetCode(const std::string& name) const {
    for (const CountryNameCode& country : countryNameCodes) {
        if (country.Name == name) return country.Code;
    }
    // Returning the input means a caller cannot tell an unknown name by an empty result.
    return name;
}

}  // namespace com::ravik::country
