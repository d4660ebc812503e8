/*
 * Reads the packaged country list from the asset folder and looks entries up in both directions,
 * code to name and name to code.
 */
#include <gtest/gtest.h>

#include "app/countries.h"
#include "platform/ports/packaged_resources.h"

namespace {

TEST(PackagedCountries, AreTheWholeStandardList) {
    platform::PackagedResources resources{CARDTABLE_ASSETS};
    const com::ravik::country::ISO_36ISO_3661_1_ALPHAl_2 countries{resources, "countries.json"};
    EXPECT_GT(countries.Count(), 240);
    EXPECT_EQ(countries.GetName("CI"), "Côte d'Ivoire");
    EXPECT_EQ(countries.GetCode("Iceland"), "IS");
}

}  // namespace
