/*
 * Takes options out of one list of words, so that whatever is left at the end is a mistake. A run
 * function asks for its options first, then for operands, and calls RequireNoneLeft last; Main
 * turns what it throws into a message and an exit code.
 */
#include "command_line/arguments.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace command_line {

// Repeats of the flag are removed too.
bool Arguments::Flag(std::string_view name) { return std::erase(words_, name) > 0; }

std::optional<std::string> Arguments::Text(std::string_view name) {
    const auto option = std::find(words_.begin(), words_.end(), name);
    if (option == words_.end()) return std::nullopt;
    if (option + 1 == words_.end()) throw UsageError(fmt::format("{} needs a value", name));
    // Taken as it stands, even if it starts with a dash, and copied before erase invalidates the
    // iterator.
    std::string value = *(option + 1);
    words_.erase(option, option + 2);
    return value;
}

std::uint64_t Arguments::Number(std::string_view name, std::uint64_t otherwise) {
    const std::optional<std::string> text = Text(name);
    if (!text) return otherwise;
    std::uint64_t number = 0;
    const char* last = text->data() + text->size();
    const auto [end, error] = std::from_chars(text->data(), last, number);
    // Both checks are needed: "12x" parses without error but stops early, and a number too large
    // for 64 bits gives an error.
    if (error == std::errc{} && end == last) return number;
    throw UsageError(fmt::format("{} needs a whole number", name));
}

std::optional<std::string> Arguments::Operand() {
    const auto word = std::find_if(words_.begin(), words_.end(),
                                   [](const std::string& text) { return !text.starts_with('-'); });
    if (word == words_.end()) return std::nullopt;
    std::string operand = *word;
    words_.erase(word);
    return operand;
}

void Arguments::RequireNoneLeft() const {
    if (!words_.empty()) throw UsageError(fmt::format("unknown option {}", words_.front()));
}

int Main(int argc, char** argv, std::string_view usage, void (*run)(Arguments&)) {
    // UsageError is itself a std::exception, so it has to be caught first to get exit code 2.
    try {
        Arguments arguments{{argv + 1, argv + argc}};
        run(arguments);
        return 0;
    } catch (const UsageError& error) {
        fmt::print(stderr, "{}\nusage: {}\n", error.what(), usage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace command_line
