/*
 * Reads small JSON texts into Table with FromJson and checks which are taken and which end in
 * FormatError.
 */
#include "engine/storage/json.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Table {
    static constexpr std::string_view kClassName = "Table";
    void Describe(Archive& archive) {
        archive.Field("name", name);
        archive.Field("isOpen", isOpen);
        archive.Field("seats", seats);
        archive.Field("waits", waits);
    }

    std::string name;
    bool isOpen = false;
    int seats = 4;
    std::vector<float> waits;
};

TEST(Json, SetsTheNamedFieldsAndPassesOverUnknownOnes) {
    const auto table =
        FromJson<Table>(R"({"name": "caf\u00e9", "isOpen": true, "waits": [1, 0.5], "x": [{}]})");
    EXPECT_EQ(table.name, "café");
    EXPECT_TRUE(table.isOpen);
    // The text has no seats, so the value Table starts with stays.
    EXPECT_EQ(table.seats, 4);
    EXPECT_THAT(table.waits, testing::ElementsAre(1, 0.5));
}

TEST(Json, RefusesAnythingButAnObjectWithTheRightTypes) {
    // 4294967300 is 2^32 + 4 and would wrap to a harmless-looking 4 in 32 bits. The last text puts
    // 50000 nested arrays under a field Table does not know, so nesting that deep must end in
    // FormatError even where the value is not wanted.
    const std::string kTexts[] = {
        "",
        "{",
        "null",
        "[]",
        "7",
        R"("text")",
        "{} {}",
        R"({"name": 5})",
        R"({"isOpen": 1})",
        R"({"isOpen": null})",
        R"({"seats": "4"})",
        R"({"seats": 4.5})",
        R"({"seats": 4294967300})",
        R"({"waits": {}})",
        R"({"waits": [true]})",
        R"({"x":)" + std::string(50000, '[') + std::string(50000, ']') + "}",
    };
    for (const std::string& text : kTexts) {
        EXPECT_THROW(FromJson<Table>(text), FormatError) << text.substr(0, 40);
    }
}

}  // namespace
}  // namespace engine
