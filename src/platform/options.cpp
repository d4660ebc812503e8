/*
 * Turns command-line arguments into Options, or throws a UsageError. ParseOptions goes through
 * them once from left to right, so a repeated option overwrites its earlier value. The texts after
 * --seed and --size go to parsers that must use up the whole text.
 */
#include "platform/options.h"

#include <fmt/core.h>

#include <charconv>

namespace platform {
namespace {

constexpr int kLongestSide = 8192;

// Gives a number only if it fills the whole text: "12x", empty text, a leading space and a value
// too large for the type all give nothing.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::uint64_t ParseSeed(std::string_view text) {
    if (const auto seed = ParseNumber<std::uint64_t>(text)) return *seed;
    throw UsageError(fmt::format("--seed needs a whole number from 0 up, not {:?}", text));
}

}  // namespace

Options ParseOptions(const std::vector<std::string_view>& arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view argument = *next++;
        const std::string_view name = argument.substr(0, argument.find('='));
        // Moves `next` on when the value is a separate argument, so it is called only for options
        // that take one. "--seed=7" and "--seed 7" both give "7", but "--seed --help" throws.
        const auto value = [&] {
            std::string_view text;
            if (name != argument) {
                text = argument.substr(name.size() + 1);
            } else if (next != arguments.end() && !next->starts_with("--")) {
                text = *next++;
            }
            if (text.empty()) throw UsageError(fmt::format("{} needs a value", name));
            return text;
        };
        // Compared whole, so that "--help=yes" ends as an unknown option.
        if (argument == "--help") {
            options.wantsHelp = true;
        } else if (argument == "--accelerated") {
            options.drawing = Drawing::Accelerated;
        } else if (argument == "--version") {
            options.wantsVersion = true;
        } else if (name == "--data-dir") {
            options.dataDir = value();
        } else if (name == "--config") {
            options.configFile = value();
        } else if (name == "--seed") {
            options.seed = ParseSeed(value());
        } else if (name == "--size") {
            options.size = ParseSize(value());
        } else {
            throw UsageError(fmt::format("unknown option {:?}; try --help", argument));
        }
    }
    return options;
}

WindowSize ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // A side that cannot be read counts as 0 and meets the same range check. "1280x720x2" splits
    // at the first x, so its height text "720x2" gives 0.
    const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height =
        cross == text.npos ? 0 : ParseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (width < kSmallestWindow.width || height < kSmallestWindow.height || width > kLongestSide ||
        height > kLongestSide) {
        throw UsageError(fmt::format("--size needs WxH from {}x{} to {}x{}, not {:?}",
                                     kSmallestWindow.width, kSmallestWindow.height, kLongestSide,
                                     kLongestSide, text));
    }
    return {width, height};
}

}  // namespace platform
