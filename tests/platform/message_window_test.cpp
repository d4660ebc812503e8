#include "platform/message_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/ports.h"

namespace platform {
namespace {

using Lines = std::vector<std::string>;

TEST(MessageWindow, WrapsAtSpacesAndElseAfterTheSlashesOfAPath) {
    struct Case {
        std::string_view text;
        float ems;
        Lines lines;
    };
    // Every byte is half an em wide.
    const Case cases[] = {
        {"Card Table is open", 5, {"Card Table", "is open"}},
        {"the folder /tmp/a", 5, {"the folder", "/tmp/a"}},
        {"/a/bb/ccc/dddd", 3, {"/a/bb/", "ccc/", "dddd"}},
        {"unbreakable", 2, {"unbreakable"}},
        {"fits", 2, {"fits"}},
    };
    fakes::EvenFonts fonts;
    for (const Case& test : cases) {
        EXPECT_EQ(WrapLines(fonts, test.text, test.ems), test.lines) << test.text;
    }
}

}  // namespace
}  // namespace platform
