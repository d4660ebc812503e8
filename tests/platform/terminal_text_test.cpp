#include "platform/terminal_text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TerminalText, ShowsEveryControlCharacterAsAnEscapeAndAllElseAsItIs) {
    struct Case {
        std::string_view text;
        std::string_view quoted;
        std::string_view escaped;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        // text                           quoted as a shell would       escaped in a line
        {"/home/ann/My games", "/home/ann/My games", "/home/ann/My games"},
        {"caf\u00e9 \u2026/\u00a0'\\", "caf\u00e9 \u2026/\u00a0'\\", "caf\u00e9 \u2026/\u00a0'\\"},
        {"red\x1b[31m", R"($'red\033[31m')", R"(red\033[31m)"},
        {"it's\n\t\x7f", R"($'it\'s\012\011\177')", R"(it's\012\011\177)"},
        {"a\\b\x01", R"($'a\\b\001')", R"(a\b\001)"},
        {"\0"sv, R"($'\000')", R"(\000)"},
        // A C1 control, a lone continuation byte, a cut character, an overlong slash.
        {"\xc2\x9b"
         "1m",
         R"($'\302\2331m')", R"(\302\2331m)"},
        {"\x80x\xe2\x80", R"($'\200x\342\200')", R"(\200x\342\200)"},
        {"\xc0\xaf", R"($'\300\257')", R"(\300\257)"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ShellQuoted(test.text), test.quoted) << test.quoted;
        EXPECT_EQ(WithEscapedControls(test.text), test.escaped) << test.quoted;
    }
}

TEST(TerminalText, TakesForACharacterOnlyTheShortestFormOfOneOfUnicode) {
    struct Case {
        std::string_view text;
        std::size_t length;
    };
    const Case cases[] = {
        {"a\xc3", 1},
        {"\x7f", 1},
        {"\u00e9t\u00e9", 2},
        {"\u2026", 3},
        {"\U0001F0A1", 4},
        {"\U0010FFFF", 4},
        {"", 0},
        // A continuation byte, cut characters, a byte that begins none.
        {"\x80", 0},
        {"\xc3", 0},
        {"\xe2\x80", 0},
        {"\xc3\xc3\xa9", 0},
        {"\xf5\x80\x80\x80", 0},
        // Overlong forms of a slash, a surrogate, and one past the last character.
        {"\xc0\xaf", 0},
        {"\xe0\x80\xaf", 0},
        {"\xf0\x80\x80\xaf", 0},
        {"\xed\xa0\x80", 0},
        {"\xf4\x90\x80\x80", 0},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(CharacterLength(test.text), test.length) << WithEscapedControls(test.text);
    }
}

}  // namespace
}  // namespace platform
