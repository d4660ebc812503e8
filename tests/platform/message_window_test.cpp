#include "platform/message_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/ports.h"

namespace platform {
namespace {

using Lines = std::vector<std::string>;

TEST(MessageWindow, WrapsAtSpacesElseAfterTheSlashesOfAPathElseAnywhere) {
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
        {"unbreakable", 2, {"unbr", "eaka", "ble"}},
        {"the /tmp/aaaaaaaa", 3, {"the", "/tmp/", "aaaaaa", "aa"}},
        // Never inside a character, and one at least.
        {"\u00e9\u00e9\u00e9", 0.5F, {"\u00e9", "\u00e9", "\u00e9"}},
        // A byte that begins no whole character stands alone, as the font shows it.
        {"\x80\x80\x80\x80\x80", 1, {"\x80\x80", "\x80\x80", "\x80"}},
        {"\xc3\xc3\u00e9", 1, {"\xc3\xc3", "\u00e9"}},
        {"\xe0\x80\xaf", 1, {"\xe0\x80", "\xaf"}},
        {"fits", 2, {"fits"}},
    };
    fakes::EvenFonts fonts;
    for (const Case& test : cases) {
        EXPECT_EQ(WrapLines(fonts, test.text, test.ems), test.lines) << test.text;
    }
}

}  // namespace
}  // namespace platform
