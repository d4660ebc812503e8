/*
 * Checks how a resource path is cleaned up and read, and how country tables and array printing
 * build on that. Resources come from an in-memory map, so a test decides exactly which texts
 * exist. Failed loads give empty results, and a RecordedLog alive at the time picks up the
 * messages.
 */
#include "app/json_loader.h"

#include <gmock/gmock.h>

#include "app/countries.h"
#include "app/utils.h"
#include "fakes/ports.h"
#include "fakes/recorded_log.h"

namespace com::ravik::country {
namespace {

TEST(JSONLoader, FindsAResourceWithOrWithoutExtensionAndLeadingSeparator) {
    fakes::MemoryResources resources;
    resources.texts["a"] = "text";
    // All four spellings lead to the key "a": a leading slash is dropped, and so is the extension
    // in either case.
    for (const char* path : {"a", "/a", "a.json", "/a.JSON"}) {
        EXPECT_EQ(JSONLoader(resources).ReturnFileResource(path), "text") << path;
    }
    for (const char* path : {"", "/", ".json"}) {
        // The log is created inside the loop so that each path has to produce its own single
        // message.
        fakes::RecordedLog log;
        EXPECT_EQ(JSONLoader(resources).ReturnFileResource(path), "");
        EXPECT_THAT(log.errors, testing::ElementsAre("ReturnFileResource -> path is empty."));
    }
}

TEST(JSONLoader, AMissingResourceGivesNothingAndAWarning) {
    fakes::MemoryResources resources;
    fakes::RecordedLog log;
    EXPECT_TRUE(JSONLoader(resources).LoadArray<CountryNameCode>("none").empty());
    EXPECT_FALSE(JSONLoader(resources).LoadObject<CountryNameCode>("none"));
    // Two lines are expected because the array load and the object load above each warn once.
    EXPECT_EQ(log.lines, std::vector<std::string>(2, "ReturnDatabase -> result text is empty."));
}

TEST(Countries, AreFoundByCodeNameOrPosition) {
    fakes::MemoryResources resources;
    resources.texts["Files/two"] =
        R"({"Wrapper": [{"Name": "Chile", "Code": "CL"}, {"Name": "Nepal", "Code": "NP"}]})";
    // The name "two.json" leads to the text stored under "Files/two".
    const ISO_36ISO_3661_1_ALPHAl_2 countries(resources, "two.json");
    EXPECT_EQ(countries.Count(), 2);
    EXPECT_EQ(countries.GetName("NP"), "Nepal");
    EXPECT_EQ(countries.GetCode("Chile"), "CL");
    // An unknown code comes back unchanged, while a position past the end throws: with two
    // countries, 1 is the last valid index and 2 is out of range.
    EXPECT_EQ(countries.GetName("XX"), "XX");
    EXPECT_EQ(countries.GetCode(1), "NP");
    EXPECT_THROW(countries.GetName(2), std::out_of_range);
}

TEST(Utils, PrintsAnArray) {
    EXPECT_EQ(util::Utils::ToString(std::vector{1, 2, 3}), "[ 1, 2, 3 ]");
    EXPECT_EQ(util::Utils::ToString({}), "[ ]");
}

}  // namespace
}  // namespace com::ravik::country
